// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>
#include <QWebEngineUrlScheme>

// Pages that the program makes in memory, served to the runtime under a scheme of their own.
// Unlike a data: URL, this has no size limit. Pages of other schemes cannot reach it.
namespace GeneratedPages {

// The scheme's definition, for the runtime's registration of schemes.
QWebEngineUrlScheme Scheme();

// Keeps html for the runtime and answers the address that serves it.
QUrl Add(const QString &html);

} // namespace GeneratedPages
