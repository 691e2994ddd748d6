// SPDX-License-Identifier: MIT
#include "platform/devtools/devtoolsconnection.h"

#include <QNetworkProxy>

#include <utility>

TDevToolsConnection::TDevToolsConnection(const QUrl &webSocketUrl, QObject *parent)
    : QObject(parent) {
  // The runtime's server reads a message only in one frame.
  FSocket.setOutgoingFrameSize(FSocket.maxOutgoingFrameSize());
  FSocket.setProxy(QNetworkProxy::NoProxy);
  connect(&FSocket, &QWebSocket::connected, this, [this] {
    for (const QString &message : std::exchange(FUnsent, {}))
      FSocket.sendTextMessage(message);
    emit Opened();
  });
  connect(&FSocket, &QWebSocket::textMessageReceived, &FChannel, &TCommandChannel::Receive);
  connect(&FSocket, &QWebSocket::disconnected, this, &TDevToolsConnection::Close);
  connect(&FSocket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
          &TDevToolsConnection::Close);
  connect(&FChannel, &TCommandChannel::Outgoing, this, &TDevToolsConnection::OnOutgoing);
  FSocket.open(webSocketUrl);
}

// The socket closes as it goes, after the members its signals would reach.
TDevToolsConnection::~TDevToolsConnection() { FSocket.disconnect(); }

// The socket's own signals are cut before it closes, so that its end comes back to none of this.
void TDevToolsConnection::Close() {
  if (FEnded)
    return;
  FEnded = true;
  FSocket.disconnect();
  FSocket.abort();
  FUnsent.clear();
  FChannel.Close();
  emit Closed();
}

void TDevToolsConnection::OnOutgoing(const QString &message) {
  if (FEnded)
    return;
  if (FSocket.state() == QAbstractSocket::ConnectedState)
    FSocket.sendTextMessage(message);
  else
    FUnsent.append(message);
}
