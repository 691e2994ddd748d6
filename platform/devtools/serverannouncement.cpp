// SPDX-License-Identifier: MIT
#include "platform/devtools/serverannouncement.h"

namespace ServerAnnouncement {

namespace {

QByteArray ListeningPrefix(const QByteArray &server) {
  return "\nDevTools listening on ws://" + server + "/devtools/browser/";
}

} // namespace

bool IsEngineListening(const QByteArray &written, const QByteArray &engineServer) {
  const QByteArray prefix = ListeningPrefix(engineServer);
  // The search starts after the prefix, past its leading newline. The first newline found must be
  // the last byte, so a piece with further lines is not taken for the announcement.
  return written.startsWith(prefix) && written.endsWith('\n') &&
         written.indexOf('\n', prefix.size()) == written.size() - 1;
}

QByteArray NamingServer(const QByteArray &written, const QByteArray &engineServer,
                        const QByteArray &server) {
  // The old prefix is cut by its length, without a comparison, so written must have passed
  // IsEngineListening with the same engineServer. The id and the newline stay as they were.
  return ListeningPrefix(server) + written.mid(ListeningPrefix(engineServer).size());
}

bool IsEngineStartedMessage(const QString &message, const QByteArray &engineServer) {
  return message == QStringLiteral("Remote debugging server started successfully. Try pointing a "
                                   "Chromium-based browser to http://") +
                        QString::fromLatin1(engineServer);
}

} // namespace ServerAnnouncement
