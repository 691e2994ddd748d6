// SPDX-License-Identifier: MIT
#include "window/allowedhosts/allowedhosts.h"

#include "platform/hostnames/hostname.h"

namespace AllowedHosts {

namespace {

QStringList BuildList() {
  // The build's entries are separated by commas here: a semicolon cannot travel in a definition.
  QStringList entries = QStringLiteral(QUILLMERE_ALLOWED_HOSTS).split(u',', Qt::SkipEmptyParts);
  if (!entries.isEmpty())
    entries << QStringLiteral(QUILLMERE_SERVICE_HOST) << QStringLiteral(QUILLMERE_HOME_HOST);
  return entries;
}

} // namespace

bool Allows(const QString &host) {
  static const QStringList entries = BuildList();
  return ListAllows(entries, host);
}

bool ListAllows(const QStringList &entries, const QString &host) {
  if (entries.isEmpty())
    return true;
  const QString name = HostName::Comparable(host);
  if (name.isEmpty())
    return false;
  for (const QString &entry : entries) {
    const auto [allowed, withSubdomains] = HostName::ListEntry(entry);
    if (allowed.isEmpty())
      continue;
    if (name == allowed || (withSubdomains && name.endsWith(u'.' + allowed)))
      return true;
  }
  return false;
}

} // namespace AllowedHosts
