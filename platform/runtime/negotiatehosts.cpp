// SPDX-License-Identifier: MIT
#include "platform/runtime/negotiatehosts.h"

#include "platform/hostnames/hostname.h"

QByteArray NegotiateHostsSwitch(const QStringList &entries) {
  QStringList patterns;
  for (const QString &entry : entries) {
    const auto [host, withSubdomains] = HostName::ListEntry(entry);
    if (host.isEmpty())
      continue;
    // The runtime matches an address's scheme and whole host against each pattern, "*" standing
    // for any characters: "*.example.org" covers the hosts below example.org, but not example.org
    // itself. Only https: over plain HTTP anyone on the way could take the ticket and replay it.
    patterns << QStringLiteral("https://") + host;
    if (withSubdomains)
      patterns << QStringLiteral("https://*.") + host;
  }
  if (patterns.isEmpty())
    return {};
  // This runtime still knows the switch by its old name.
  return "--auth-server-whitelist=" + patterns.join(u',').toLatin1();
}
