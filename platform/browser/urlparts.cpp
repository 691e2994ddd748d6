// SPDX-License-Identifier: MIT
#include "platform/browser/urlparts.h"

#include <QUrl>

// The check comes before the first write, so a refused url leaves parts as it was. Strict mode
// refuses malformed input instead of repairing it.
bool ParseUrl(const QString &url, TUrlParts &parts) {
  const QUrl parsed(url, QUrl::StrictMode);
  if (!parsed.isValid() || parsed.isRelative())
    return false;
  parts.scheme = parsed.scheme();
  parts.username = parsed.userName(QUrl::FullyEncoded);
  parts.password = parsed.password(QUrl::FullyEncoded);
  parts.host = parsed.host(QUrl::FullyEncoded);
  parts.port = parsed.port() < 0 ? QString() : QString::number(parsed.port());
  parts.path = parsed.path(QUrl::FullyEncoded);
  parts.query = parsed.query(QUrl::FullyEncoded);
  return true;
}

QString CreateUrl(const TUrlParts &parts) {
  QUrl url;
  if (!parts.spec.isEmpty()) {
    url.setUrl(parts.spec, QUrl::StrictMode);
  } else {
    url.setScheme(parts.scheme);
    url.setUserName(parts.username, QUrl::TolerantMode);
    url.setPassword(parts.password, QUrl::TolerantMode);
    url.setHost(parts.host, QUrl::TolerantMode);
    if (url.host().isEmpty() != parts.host.isEmpty())
      return QString(); // not a valid host
    if (!parts.port.isEmpty()) {
      bool isNumber = false;
      const int port = parts.port.toInt(&isNumber);
      if (!isNumber || port < 0 || port > 65535)
        return QString();
      url.setPort(port);
    }
    url.setPath(parts.path, QUrl::TolerantMode);
    // Setting an empty, non-null query would end the URL in a bare "?".
    if (!parts.query.isEmpty())
      url.setQuery(parts.query, QUrl::TolerantMode);
  }
  if (!url.isValid() || url.isRelative())
    return QString();
  return url.toString(QUrl::FullyEncoded);
}
