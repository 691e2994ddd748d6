// SPDX-License-Identifier: MIT
// A client connection to the gateway's port, through the gateway's own code path, with a stand-in
// for the runtime's server behind it that answers every command. The first byte of the input
// chooses what comes before the rest: nothing (the rest is the client's requests), or the
// upgrade to the browser's socket or to a page's socket, the rest then being WebSocket frames.
// The client then ends its side and waits for the gateway to end the connection.
#include "platform/devtools/gatewaylistener.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <arpa/inet.h>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in Loopback(quint16 port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// A listening socket on an ephemeral port of 127.0.0.1, as the program hands the gateway its own.
int ListeningSocket(quint16 &port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
      listen(fd, SOMAXCONN) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
    std::abort();
  port = ntohs(address.sin_port);
  return fd;
}

// The runtime's server, as far as the gateway can tell: it answers every command.
class TStandInEngine : public QObject {
public:
  TStandInEngine() : FServer(QStringLiteral("engine"), QWebSocketServer::NonSecureMode, this) {
    if (!FServer.listen(QHostAddress::LocalHost))
      std::abort();
    connect(&FServer, &QWebSocketServer::newConnection, this, [this] {
      while (QWebSocket *socket = FServer.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QWebSocket::textMessageReceived, socket, [socket](const QString &text) {
          const QJsonObject command = QJsonDocument::fromJson(text.toUtf8()).object();
          socket->sendTextMessage(QString::fromUtf8(
              QJsonDocument(QJsonObject{{"id", command["id"]}, {"result", QJsonObject()}})
                  .toJson(QJsonDocument::Compact)));
        });
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  quint16 Port() const { return FServer.serverPort(); }

private:
  QWebSocketServer FServer;
};

struct TGateway {
  TGateway() {
    engine = new TStandInEngine;
    int fd = ListeningSocket(port);
    listener = new TGatewayListener(fd, engine->Port(), [] { return true; });
    listener->Start();
  }
  TStandInEngine *engine;
  TGatewayListener *listener;
  quint16 port = 0;
};

TGateway &Gateway() {
  static int argc = 1;
  static char name[] = "fuzz_gatewayconnection";
  static char *argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  static TGateway gateway;
  return gateway;
}

const QByteArray Upgrade = "Host: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                           "Sec-WebSocket-Version: 13\r\n\r\n";

void Drain(int fd) {
  char buffer[65536];
  while (recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1)
    return 0;
  TGateway &gateway = Gateway();
  QByteArray sent;
  switch (data[0] % 3) {
  case 1:
    sent = "GET /devtools/browser/fuzz HTTP/1.1\r\n" + Upgrade;
    break;
  case 2:
    sent = "GET /devtools/page/fuzz HTTP/1.1\r\n" + Upgrade;
    break;
  default:
    break;
  }
  sent.append(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));

  const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = Loopback(gateway.port);
  if (client < 0 ||
      ::connect(client, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
    std::abort();
  fcntl(client, F_SETFL, O_NONBLOCK);
  qsizetype written = 0;
  // The gateway reads as the loop turns; a client it has closed can write no more.
  for (int turns = 0; written < sent.size() && turns < 1000; ++turns) {
    const ssize_t n = send(client, sent.constData() + written,
                           static_cast<size_t>(sent.size() - written), MSG_NOSIGNAL);
    if (n > 0)
      written += n;
    else if (errno != EAGAIN)
      break;
    QCoreApplication::processEvents();
    Drain(client);
  }
  shutdown(client, SHUT_WR);
  // Until the gateway has ended the connection: reading then finds its end.
  for (int turns = 0; turns < 2000; ++turns) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    char buffer[65536];
    const ssize_t n = recv(client, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN))
      break;
  }
  close(client);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
