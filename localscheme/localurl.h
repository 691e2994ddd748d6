// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Decodes '+' and percent escapes in the text's UTF-8 bytes; '%%' stands for '%'. A '%' not
// followed by two hexadecimal digits (or '%') makes the whole text undecodable.
std::optional<QByteArray> DecodeUrlEscapes(const QString &text);

// Maps a local URL to the drive path it names ('local://c/a/b' gives 'c:\a\b'), decoded and
// shown as UTF-8. Empty when the URL has no host and path or cannot be decoded.
QString LocalUrlToPath(const QString &url);

// The same URL as a file name of this machine, byte for byte: drive "c" is the root directory
// and every other drive is missing. Each path segment is decoded on its own, so an escaped
// backslash stays part of a name.
std::optional<QByteArray> LocalUrlToFileName(const QString &url);

// The URL without its query and fragment, cut at the first raw '?' or '#': an escaped '%3F' or
// '%23' is part of a name. The runtime hands the fragment over with the URL.
QString UrlWithoutQueryAndFragment(const QString &url);
