// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// How the window names a server to the person.
namespace HostWords {

// "host", or "host:port" when there is a port (not -1).
QString HostAndPort(const QString &host, int port);
// The host of url with its port, when url names one.
QString HostAndPortOf(const QString &url);
// The host of url; url itself when it names none.
QString HostOf(const QString &url);

} // namespace HostWords
