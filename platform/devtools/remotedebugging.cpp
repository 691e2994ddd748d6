// SPDX-License-Identifier: MIT
#include "platform/devtools/remotedebugging.h"

#include "platform/devtools/devtoolsgateway.h"
#include "platform/devtools/listeningsockets.h"

#include <QCoreApplication>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cstdio>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

TRemoteDebugging Configured = TRemoteDebugging::Off;
int Port = 0;
int EnginePort = 0;
// The port's listening socket, taken before the runtime starts and served once the gateway runs.
int ListeningSocket = -1;
std::atomic<bool> EngineConfirmed = false;

sockaddr_in LoopbackAddress(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// A socket bound to 127.0.0.1:port (0: a free one), reusing addresses as the runtime's server
// does, so that only a listener stands in the way; -1 when it cannot be bound.
int BoundSocket(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return -1;
  const int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  const sockaddr_in address = LoopbackAddress(port);
  if (bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// A port that is free now, for the runtime to bind a moment later.
int FreePort() {
  const int fd = BoundSocket(0);
  sockaddr_in address{};
  socklen_t length = sizeof address;
  const bool named =
      fd >= 0 && getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0;
  if (fd >= 0)
    close(fd);
  return named ? ntohs(address.sin_port) : 0;
}

// Whether a socket of this process listens on port.
bool ListensHere(int port) {
  const QSet<QByteArray> own = ListeningSockets::OfThisProcess();
  const QList<TListeningSocket> sockets = ListeningSockets::All();
  return std::any_of(sockets.begin(), sockets.end(), [&](const TListeningSocket &socket) {
    return socket.port == port && own.contains(socket.inode);
  });
}

} // namespace

namespace RemoteDebugging {

bool Configure(int port) {
  Port = port;
  if (port <= 0) {
    Configured = TRemoteDebugging::Off;
    return false;
  }
  ListeningSocket = BoundSocket(port);
  EnginePort = FreePort();
  if (ListeningSocket < 0 || listen(ListeningSocket, SOMAXCONN) != 0 || EnginePort == 0) {
    if (ListeningSocket >= 0)
      close(ListeningSocket);
    ListeningSocket = -1;
    Configured = TRemoteDebugging::OtherProgram;
    std::fprintf(stderr,
                 "quillmere: the DevTools port 127.0.0.1:%d is in use by another program; "
                 "F12 inspects this window's page without it\n",
                 port);
    return false;
  }
  Configured = TRemoteDebugging::Own;
  return true;
}

TRemoteDebugging State() {
  if (Configured != TRemoteDebugging::Own)
    return Configured;
  if (!EngineConfirmed)
    EngineConfirmed = ListensHere(EnginePort);
  return EngineConfirmed ? TRemoteDebugging::Own : TRemoteDebugging::OtherProgram;
}

QByteArray Server() { return "127.0.0.1:" + QByteArray::number(Port); }

QByteArray EngineServer() { return "127.0.0.1:" + QByteArray::number(EnginePort); }

void StartGateway() {
  if (ListeningSocket < 0)
    return;
  QCoreApplication *application = QCoreApplication::instance();
  auto *gateway = new TDevToolsGateway(ListeningSocket, static_cast<quint16>(EnginePort), nullptr);
  ListeningSocket = -1;
  // The gateway's thread ends, and its connections go, while the application is still whole: the
  // sockets' last work must not meet the application's own teardown.
  QObject::connect(application, &QCoreApplication::aboutToQuit, application,
                   [gateway] { delete gateway; });
}

} // namespace RemoteDebugging
