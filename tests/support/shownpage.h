// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWebEngineView;
class TBrowserControl;

// The view that control shows now: its browser's, or the program's page in its place.
QWebEngineView *ShownView(TBrowserControl *control);
// The text of the page that control shows now; empty when it shows none or does not answer
// soon (a page whose process has just ended never answers).
QString ShownText(TBrowserControl *control);
