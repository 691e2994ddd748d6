// SPDX-License-Identifier: MIT
#include "window/hostwords/hostwords.h"

#include <QUrl>

namespace HostWords {

QString HostAndPort(const QString &host, int port) {
  return port < 0 ? host : QStringLiteral("%1:%2").arg(host).arg(port);
}

QString HostAndPortOf(const QString &url) {
  const QUrl parsed(url);
  return HostAndPort(parsed.host(), parsed.port());
}

QString HostOf(const QString &url) {
  const QString host = QUrl(url).host();
  return host.isEmpty() ? url : host;
}

} // namespace HostWords
