// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// Which hosts the main window may show. The build names them (QUILLMERE_ALLOWED_HOSTS); every
// other http and https address goes to the desktop's default browser. An empty list allows every
// host.
namespace AllowedHosts {

// Whether pages of host may show in the window: host is on the build's list, is the service
// host or the home host, or the list is empty. Anything that asks about a host (a navigation, a
// permission request) asks here.
bool Allows(const QString &host);

// Whether entries allow host. An entry names one host; an entry that starts with a dot also
// allows every host below it. Case and a trailing dot do not count, and international names
// compare in their ASCII form. Empty entries allow every host.
bool ListAllows(const QStringList &entries, const QString &host);

} // namespace AllowedHosts
