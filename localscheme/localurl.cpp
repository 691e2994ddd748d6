// SPDX-License-Identifier: MIT
#include "localscheme/localurl.h"

#include <QStringList>

#include <algorithm>

namespace {

struct TLocalUrlParts {
  QString Host;
  QString Path; // after the '/' that ends the host, still escaped
};

// "scheme:" then "//", the host, and a '/' that starts the path.
std::optional<TLocalUrlParts> SplitLocalUrl(const QString &url) {
  enum { Scheme, FirstSlash, SecondSlash, Host } state = Scheme;
  qsizetype hostStart = 0;
  for (qsizetype i = 0; i < url.size(); ++i) {
    const QChar c = url[i];
    switch (state) {
    case Scheme:
      if (c == u':')
        state = FirstSlash;
      break;
    case FirstSlash:
    case SecondSlash:
      if (c != u'/')
        return std::nullopt;
      hostStart = i + 1;
      state = state == FirstSlash ? SecondSlash : Host;
      break;
    case Host:
      if (c == u'/')
        return TLocalUrlParts{url.mid(hostStart, i - hostStart), url.mid(i + 1)};
      break;
    }
  }
  return std::nullopt;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

} // namespace

std::optional<QByteArray> DecodeUrlEscapes(const QString &text) {
  const QByteArray bytes = text.toUtf8();
  QByteArray decoded;
  decoded.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) {
    const char c = bytes[i];
    if (c == '+') {
      decoded += ' ';
    } else if (c != '%') {
      decoded += c;
    } else if (i + 1 < bytes.size() && bytes[i + 1] == '%') {
      decoded += '%';
      ++i;
    } else {
      const int high = i + 2 < bytes.size() ? HexDigit(bytes[i + 1]) : -1;
      const int low = high >= 0 ? HexDigit(bytes[i + 2]) : -1;
      if (low < 0)
        return std::nullopt;
      decoded += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return decoded;
}

QString LocalUrlToPath(const QString &url) {
  const std::optional<TLocalUrlParts> parts = SplitLocalUrl(url);
  if (!parts)
    return QString();
  QString path = parts->Path;
  path.replace(u'/', u'\\');
  const std::optional<QByteArray> decoded =
      DecodeUrlEscapes(parts->Host + QStringLiteral(":\\") + path);
  return decoded ? QString::fromUtf8(*decoded) : QString();
}

std::optional<QByteArray> LocalUrlToFileName(const QString &url) {
  const std::optional<TLocalUrlParts> parts = SplitLocalUrl(url);
  if (!parts)
    return std::nullopt;
  const std::optional<QByteArray> drive = DecodeUrlEscapes(parts->Host);
  if (!drive || drive->toLower() != "c")
    return std::nullopt;
  QByteArray fileName;
  for (const QString &segment : parts->Path.split(u'/')) {
    const std::optional<QByteArray> name = DecodeUrlEscapes(segment);
    // No file name holds a NUL byte; the system would cut the name there.
    if (!name || name->contains('\0'))
      return std::nullopt;
    fileName += '/' + *name;
  }
  return fileName;
}

QString UrlWithoutQueryAndFragment(const QString &url) {
  const auto end =
      std::find_if(url.begin(), url.end(), [](QChar c) { return c == u'?' || c == u'#'; });
  return url.left(end - url.begin());
}
