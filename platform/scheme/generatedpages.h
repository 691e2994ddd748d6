// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

// Pages that the program makes in memory, served to the runtime under a scheme of their own.
// Unlike a data: URL, this has no size limit. Pages of other schemes cannot reach it.
namespace GeneratedPages {

// Keeps html for the runtime and answers the address that serves it.
QUrl Add(const QString &html);

} // namespace GeneratedPages
