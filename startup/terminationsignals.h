// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Closes window, as its close button would, when the session ends or someone asks the process to
// end (SIGTERM, SIGHUP, SIGINT): the program then ends as after a close, and removes what it
// keeps in temporary folders.
void CloseOnTerminationSignals(QWidget *window);
