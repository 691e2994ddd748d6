// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

class TBrowserControl;

// Signs, seen from outside, that the engine goes on at this moment: its DevTools server answers,
// and a page's timer keeps firing.
struct EnginePulse {
  bool devToolsAnswered = false;
  bool pageBeat = false;
};

// A page script that sets the title to title followed by a count, every 20 ms.
QByteArray BeatingTitleScript(const QByteArray &title);

// Asks the DevTools server (when the program has one of its own), then waits for three title
// changes of the page in control, which runs BeatingTitleScript.
EnginePulse TakePulse(TBrowserControl *control);
