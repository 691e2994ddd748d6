// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// The runtime announces its DevTools server on standard error at the server's private address,
// where nobody is to connect: the announcements are made to name the port of the program's
// gateway instead. Addresses are "127.0.0.1:port".
namespace ServerAnnouncement {

// Whether written, one piece of what the process writes on standard error, is the runtime's line
// "DevTools listening on ws://<engineServer>/devtools/browser/<id>", which it writes in one piece
// (with a blank line before it).
bool IsEngineListening(const QByteArray &written, const QByteArray &engineServer);

// That line with server in place of engineServer: the gateway serves the same browser socket.
QByteArray NamingServer(const QByteArray &written, const QByteArray &engineServer,
                        const QByteArray &server);

// Whether message is the toolkit's word that the runtime's server started at engineServer
// ("Remote debugging server started successfully. Try pointing a Chromium-based browser to
// http://<engineServer>"). The line above already says where DevTools is.
bool IsEngineStartedMessage(const QString &message, const QByteArray &engineServer);

} // namespace ServerAnnouncement
