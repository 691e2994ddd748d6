// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QtGlobal>

class TBrowserControl;

// The processes below root (children, their children, ...), as /proc lists them now.
QList<qint64> DescendantsOf(qint64 root);

// Ends the render process of the page that control shows as a crash or the kernel's out-of-memory
// killer would: at once, unasked. False when control shows no page whose process is this program's.
bool KillRenderProcessOf(TBrowserControl *control);
