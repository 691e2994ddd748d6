// SPDX-License-Identifier: MIT
#pragma once

// Registers the "local" scheme and starts the embedded runtime with the program's settings.
// Answers false in a runtime sub-process, which has then run to its end.
bool StartRuntime(int &argc, char **&argv);

// Serves the "local" scheme in the browser process; needs the application object.
void RegisterLocalSchemeHandler();
