// SPDX-License-Identifier: MIT
#include "platform/devtools/remotedebugging.h"

#include "platform/devtools/listeningsockets.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

TRemoteDebugging Configured = TRemoteDebugging::Off;
int Port = 0;

// Binds as the runtime's server will (reusing addresses), which only a listener prevents.
bool SomethingListensOn(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return false;
  const int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool inUse = bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 &&
                     errno == EADDRINUSE;
  close(fd);
  return inUse;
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
  } else if (SomethingListensOn(port)) {
    Configured = TRemoteDebugging::OtherProgram;
    std::fprintf(stderr,
                 "quillmere: the DevTools port 127.0.0.1:%d is in use by another program; "
                 "F12 inspects this window's page without it\n",
                 port);
  } else {
    Configured = TRemoteDebugging::Own;
  }
  return Configured == TRemoteDebugging::Own;
}

TRemoteDebugging State() {
  if (Configured != TRemoteDebugging::Own)
    return Configured;
  static bool confirmed = false;
  if (!confirmed)
    confirmed = ListensHere(Port);
  return confirmed ? TRemoteDebugging::Own : TRemoteDebugging::OtherProgram;
}

QByteArray Server() { return "127.0.0.1:" + QByteArray::number(Port); }

} // namespace RemoteDebugging
