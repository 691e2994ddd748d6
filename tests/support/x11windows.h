// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// The top-level windows of the X display this test runs on, as another client sees them.
namespace X11Windows {

struct TopLevel {
  uint32_t id;
  qint64 pid; // from _NET_WM_PID; 0 when the window does not name its process
  bool viewable;
  QString title;
};

QList<TopLevel> List();

// Asks a window to close the way a window manager's close button does (WM_DELETE_WINDOW); true
// once the display server has delivered the request to the window's program.
bool RequestClose(uint32_t id);

} // namespace X11Windows
