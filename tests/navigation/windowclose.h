#pragma once

#include <QByteArray>

// Asks the top-level window of any program on this display whose title is title to close, as
// the window manager's close button does. False while there is no such window.
bool RequestWindowClose(const QByteArray &title);
