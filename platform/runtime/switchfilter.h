// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Takes switches out of what the runtime would read, as it reads them: an argument is a switch
// when it begins with "--" or "-" (white space around it aside), its name ends at "=", and nothing
// after a bare "--" is a switch.
namespace SwitchFilter {

// The positions of the switches in arguments whose name begins with namePrefix.
QList<qsizetype> Find(const QList<QByteArray> &arguments, QByteArrayView namePrefix);

// flags as QTWEBENGINE_CHROMIUM_FLAGS holds them (split at spaces, double quotes grouping) less
// those switches; every other argument stays as written. Appends what it took to removed, as the
// runtime would have read it.
QByteArray Remove(const QByteArray &flags, QByteArrayView namePrefix, QList<QByteArray> &removed);

} // namespace SwitchFilter
