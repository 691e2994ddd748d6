// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QtGlobal>

// The processes below root (children, their children, ...), as /proc lists them now.
QList<qint64> DescendantsOf(qint64 root);
