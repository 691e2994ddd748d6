// SPDX-License-Identifier: MIT
#include "platform/devtools/devtoolsgateway.h"

#include "platform/devtools/browserendpoint.h"
#include "platform/devtools/enginetunnel.h"
#include "platform/devtools/remotedebugging.h"

#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <utility>

namespace {

// A request head larger than this is no DevTools request; the runtime answers it as it will.
constexpr qint64 HeadLimit = 16 * 1024;
// How often, and how long, a new connection waits for the runtime's server to listen.
constexpr int EngineCheckMs = 100;
constexpr int EngineWaitMs = 30000;

// The upgrade of a connection to the browser's own DevTools socket: the one the gateway serves.
bool IsBrowserSocketRequest(const QByteArray &head) {
  const QList<QByteArray> lines = head.split('\n');
  if (!lines.first().startsWith("GET /devtools/browser/"))
    return false;
  for (const QByteArray &line : lines) {
    const qsizetype colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().toLower() == "upgrade")
      return line.mid(colon + 1).trimmed().toLower() == "websocket";
  }
  return false;
}

// The runtime's own server, as the gateway knows it.
enum class TEngineServer {
  Starting, // not listening yet: connections wait
  Own,      // listening on its private port: connections are served
  Missing,  // never listened there, or another program took the port: connections are closed
};

// Lives on the gateway's thread: takes connections and hands each to what serves it.
class TGatewayListener : public QObject {
public:
  TGatewayListener(qintptr listeningSocket, quint16 enginePort)
      : FListeningSocket(listeningSocket), FEnginePort(enginePort), FServer(this),
        FBrowserSockets(QStringLiteral("quillmere"), QWebSocketServer::NonSecureMode, this) {}

  void Start() {
    connect(&FServer, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket *socket = FServer.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Route(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [socket] { socket->deleteLater(); });
      }
    });
    connect(&FBrowserSockets, &QWebSocketServer::newConnection, this, [this] {
      while (QWebSocket *client = FBrowserSockets.nextPendingConnection())
        new TBrowserEndpoint(client, FEnginePort, this);
    });
    FServer.setSocketDescriptor(FListeningSocket);
    WaitForEngine(EngineWaitMs / EngineCheckMs);
  }

private:
  // Connections are served once the runtime's own server is known to be the runtime's, never
  // another program's that took its port first.
  void WaitForEngine(int checksLeft) {
    const bool own = RemoteDebugging::State() == TRemoteDebugging::Own;
    if (own || checksLeft == 0) {
      FEngineServer = own ? TEngineServer::Own : TEngineServer::Missing;
      for (const QPointer<QTcpSocket> &socket : std::exchange(FWaiting, {})) {
        if (socket)
          Route(socket);
      }
      return;
    }
    QTimer::singleShot(EngineCheckMs, this, [this, checksLeft] { WaitForEngine(checksLeft - 1); });
  }

  void Route(QTcpSocket *socket) {
    const QByteArray head = socket->peek(HeadLimit);
    if (!head.contains("\r\n\r\n") && head.size() < HeadLimit)
      return;
    if (FEngineServer == TEngineServer::Starting) {
      if (!FWaiting.contains(socket))
        FWaiting.append(socket);
      return;
    }
    if (FEngineServer == TEngineServer::Missing) {
      socket->abort();
      socket->deleteLater();
      return;
    }
    disconnect(socket, nullptr, this, nullptr);
    if (IsBrowserSocketRequest(head))
      FBrowserSockets.handleConnection(socket);
    else
      new TEngineTunnel(socket, FEnginePort, this);
  }

  qintptr FListeningSocket;
  quint16 FEnginePort;
  // Children, so that they move to the gateway's thread with the listener.
  QTcpServer FServer;
  QWebSocketServer FBrowserSockets;
  TEngineServer FEngineServer = TEngineServer::Starting;
  QList<QPointer<QTcpSocket>> FWaiting;
};

} // namespace

TDevToolsGateway::TDevToolsGateway(qintptr listeningSocket, quint16 enginePort, QObject *parent)
    : QObject(parent) {
  auto *listener = new TGatewayListener(listeningSocket, enginePort);
  listener->moveToThread(&FThread);
  connect(&FThread, &QThread::started, listener, [listener] { listener->Start(); });
  connect(&FThread, &QThread::finished, listener, &QObject::deleteLater);
  FThread.setObjectName(QStringLiteral("DevToolsGateway"));
  FThread.start();
}

TDevToolsGateway::~TDevToolsGateway() {
  FThread.quit();
  FThread.wait();
}
