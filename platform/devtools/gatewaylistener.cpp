// SPDX-License-Identifier: MIT
#include "platform/devtools/gatewaylistener.h"

#include "platform/devtools/browserendpoint.h"
#include "platform/devtools/enginetunnel.h"
#include "platform/devtools/gatewaylimits.h"
#include "platform/devtools/httprequesthead.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

// How often, and how long, the listener looks for the runtime's server to listen.
constexpr int EngineCheckMs = 100;
constexpr int EngineWaitMs = 30000;

QByteArray StatusLine(int status) {
  switch (status) {
  case 400:
    return "400 Bad Request";
  case 413:
    return "413 Content Too Large";
  case 431:
    return "431 Request Header Fields Too Large";
  case 501:
    return "501 Not Implemented";
  default:
    return QByteArray::number(status);
  }
}

// The upgrade of a connection to the browser's own DevTools socket: the one the gateway serves.
bool IsBrowserSocketRequest(const THttpRequestHead &head) {
  return head.Method() == "GET" && head.Target().startsWith("/devtools/browser/") &&
         head.IsWebSocketUpgrade();
}

} // namespace

TGatewayListener::TGatewayListener(qintptr listeningSocket, quint16 enginePort,
                                   std::function<bool()> engineListens, QObject *parent)
    : QObject(parent), FListeningSocket(listeningSocket), FEnginePort(enginePort),
      FEngineListens(std::move(engineListens)), FServer(this),
      FBrowserSockets(QStringLiteral("quillmere"), QWebSocketServer::NonSecureMode, this),
      FSlots(GatewayLimits::Connections, this) {}

void TGatewayListener::Start() {
  connect(&FServer, &QTcpServer::newConnection, this, &TGatewayListener::Accept);
  connect(&FBrowserSockets, &QWebSocketServer::newConnection, this, [this] {
    while (QWebSocket *client = FBrowserSockets.nextPendingConnection())
      new TBrowserEndpoint(client, FEnginePort, this);
  });
  FServer.setSocketDescriptor(FListeningSocket);
  WaitForEngine(EngineWaitMs / EngineCheckMs);
}

void TGatewayListener::Accept() {
  while (QTcpSocket *socket = FServer.nextPendingConnection()) {
    socket->setReadBufferSize(GatewayLimits::HeadBytes + 1);
    FUnrouted.insert(socket);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Route(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      FUnrouted.remove(socket);
      socket->deleteLater();
    });
    // A head that has come whole in time waits for the runtime's server as long as it takes.
    QTimer::singleShot(GatewayLimits::HeadMs, socket, [this, socket] {
      if (FUnrouted.contains(socket) &&
          THttpRequestHead::Length(socket->peek(GatewayLimits::HeadBytes + 1),
                                   GatewayLimits::HeadBytes) == 0)
        socket->abort();
    });
    FSlots.Add(socket);
  }
}

// Connections are served once the runtime's own server is known to be the runtime's, never
// another program's that took its port first.
void TGatewayListener::WaitForEngine(int checksLeft) {
  const bool listens = FEngineListens();
  if (!listens && checksLeft > 0) {
    QTimer::singleShot(EngineCheckMs, this, [this, checksLeft] { WaitForEngine(checksLeft - 1); });
    return;
  }
  FEngineServer = listens ? TEngineServer::Own : TEngineServer::Missing;
  for (QTcpSocket *socket : FUnrouted.values())
    Route(socket);
}

void TGatewayListener::Route(QTcpSocket *socket) {
  const QByteArray peeked = socket->peek(GatewayLimits::HeadBytes + 1);
  const qsizetype length = THttpRequestHead::Length(peeked, GatewayLimits::HeadBytes);
  if (length < 0) {
    Refuse(socket, 431);
    return;
  }
  if (length == 0)
    return;
  const std::optional<THttpRequestHead> head = THttpRequestHead::Parse(peeked.left(length));
  if (!head) {
    Refuse(socket, 400);
    return;
  }
  switch (FEngineServer) {
  case TEngineServer::Starting:
    return;
  case TEngineServer::Missing:
    socket->abort();
    return;
  case TEngineServer::Own:
    HandOver(socket, *head);
    return;
  }
}

// The answer goes out before the connection closes; what else the client sends is not read.
void TGatewayListener::Refuse(QTcpSocket *socket, int status) {
  FUnrouted.remove(socket);
  disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
  socket->write("HTTP/1.1 " + StatusLine(status) +
                "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  socket->disconnectFromHost();
}

void TGatewayListener::HandOver(QTcpSocket *socket, const THttpRequestHead &head) {
  FUnrouted.remove(socket);
  disconnect(socket, nullptr, this, nullptr);
  if (IsBrowserSocketRequest(head)) {
    // The socket's frames are read whole, each within the limit of a message.
    socket->setReadBufferSize(0);
    FBrowserSockets.handleConnection(socket);
  } else {
    new TEngineTunnel(socket, FEnginePort, this);
  }
}
