// SPDX-License-Identifier: MIT
#pragma once

#include "platform/browser/terminationstatus.h"

#include <QString>

// What the window says when the render process of one of its browsers ended.
struct TProcessEnd {
  QString Subject; // whose process, as a sentence begins: "The page's process"
  TTerminationStatus Status;
  QString Url;    // the address the browser showed
  QString Remedy; // what brings it back, as a clause: "reload brings the page back"
};

// One line for the status bar.
QString ProcessEndStatusText(const TProcessEnd &end);
// A page of the program's own that says the same.
QString ProcessEndPage(const TProcessEnd &end);
