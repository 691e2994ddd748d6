// SPDX-License-Identifier: MIT
#include "platform/devtools/browserendpoint.h"

#include "platform/devtools/devtoolsconnection.h"
#include "platform/devtools/gatewaylimits.h"

#include <QWebSocket>

TBrowserEndpoint::TBrowserEndpoint(QWebSocket *client, quint16 enginePort, QObject *parent)
    : QObject(parent), FClient(client),
      FEngineUrl(
          QStringLiteral("ws://127.0.0.1:%1%2").arg(enginePort).arg(client->requestUrl().path())),
      FEngine(new TDevToolsConnection(FEngineUrl, this)),
      FRelay(
          FEngine->Channel(), [this] { return OpenBrowserChannel(); }, this) {
  FClient->setParent(this);
  FClient->setMaxAllowedIncomingFrameSize(GatewayLimits::MessageBytes);
  FClient->setMaxAllowedIncomingMessageSize(GatewayLimits::MessageBytes);
  connect(FClient, &QWebSocket::textMessageReceived, &FRelay, &TBrowserRelay::FromClient);
  connect(FClient, &QWebSocket::disconnected, this, &TBrowserEndpoint::End);
  connect(FClient, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
          &TBrowserEndpoint::End);
  connect(&FRelay, &TBrowserRelay::ClientMessage, this, &TBrowserEndpoint::SendToClient);
  connect(FEngine, &TDevToolsConnection::Closed, this, &TBrowserEndpoint::End);
}

// The sockets close as they go, after the members their signals would reach.
TBrowserEndpoint::~TBrowserEndpoint() {
  FClient->disconnect(this);
  FClient->disconnect(&FRelay);
}

TCommandChannel *TBrowserEndpoint::OpenBrowserChannel() {
  auto *connection = new TDevToolsConnection(FEngineUrl, this);
  FShimConnections.append(connection);
  return connection->Channel();
}

// A client that falls behind by more than the limit does not read, and is not sent more.
void TBrowserEndpoint::SendToClient(const QString &message) {
  if (FEnded)
    return;
  if (FClient->bytesToWrite() > GatewayLimits::UnsentBytes) {
    FClient->abort();
    End();
    return;
  }
  FClient->sendTextMessage(message);
}

// The client's socket is cut from this before it closes, so that its end, or the error that
// closing it may report, comes back to nothing here.
void TBrowserEndpoint::End() {
  if (FEnded)
    return;
  FEnded = true;
  FClient->disconnect(this);
  FClient->disconnect(&FRelay);
  if (FClient->state() == QAbstractSocket::ConnectedState)
    FClient->close();
  else
    FClient->abort();
  FEngine->Close();
  for (TDevToolsConnection *connection : std::as_const(FShimConnections))
    connection->Close();
  deleteLater();
}
