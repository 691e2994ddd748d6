// SPDX-License-Identifier: MIT
#include "startup/standarderror.h"

#include "platform/devtools/serverannouncement.h"

#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

QByteArray Server;
QByteArray EngineServer;
QtMessageHandler PreviousHandler = nullptr;

bool WriteAll(const char *data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(STDERR_FILENO, data, size);
    if (written < 0 && errno == EINTR)
      continue;
    if (written < 0)
      return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Each write to the stream, straight to the descriptor. The runtime writes its announcement with
// one formatted print to an unbuffered stream, so it arrives here in one piece; nothing else is
// copied.
ssize_t WriteThrough(void *, const char *buffer, size_t size) {
  const QByteArray written = QByteArray::fromRawData(buffer, static_cast<qsizetype>(size));
  if (written.startsWith("\nDevTools listening on ") &&
      ServerAnnouncement::IsEngineListening(written, EngineServer)) {
    const QByteArray announcement = ServerAnnouncement::NamingServer(written, EngineServer, Server);
    return WriteAll(announcement.constData(), static_cast<size_t>(announcement.size()))
               ? static_cast<ssize_t>(size)
               : -1;
  }
  return WriteAll(buffer, size) ? static_cast<ssize_t>(size) : -1;
}

void DropEngineStartedMessage(QtMsgType type, const QMessageLogContext &context,
                              const QString &message) {
  if (!ServerAnnouncement::IsEngineStartedMessage(message, EngineServer))
    PreviousHandler(type, context, message);
}

} // namespace

namespace StandardError {

// The C library's stderr is a variable of its own that every print reads (the runtime's among
// them): it is pointed at a stream that writes through. The descriptor stays as it was, so that
// what sub-processes and direct writes send there goes on unchanged.
void AnnounceDevToolsAt(const QByteArray &server, const QByteArray &engineServer) {
  Server = server;
  EngineServer = engineServer;
  PreviousHandler = qInstallMessageHandler(DropEngineStartedMessage);
  FILE *stream = fopencookie(nullptr, "w", {nullptr, WriteThrough, nullptr, nullptr});
  if (!stream)
    return;
  setvbuf(stream, nullptr, _IONBF, 0);
  stderr = stream;
}

} // namespace StandardError
