// SPDX-License-Identifier: MIT
#include "platform/hostnames/hostname.h"

#include <QUrl>

namespace HostName {

QString Comparable(QString name) {
  if (name.endsWith(u'.'))
    name.chop(1);
  // Also refuses an "xn--" label that does not decode to what it spells, so that no encoded
  // form can pass for a listed name.
  return QString::fromLatin1(QUrl::toAce(name)).toLower();
}

TListEntry ListEntry(const QString &entry) {
  const bool withSubdomains = entry.startsWith(u'.');
  return {Comparable(withSubdomains ? entry.mid(1) : entry), withSubdomains};
}

} // namespace HostName
