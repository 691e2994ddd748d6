// SPDX-License-Identifier: MIT
#include "platform/devtools/devtoolsclient.h"

#include <QJsonDocument>
#include <QNetworkProxy>

// Opens a WebSocket as soon as it is constructed and turns its traffic into JSON objects both
// ways. Nothing is queued, so commands must wait for Opened. Answers and events arrive alike
// through MessageReceived.
TDevToolsClient::TDevToolsClient(const QUrl &webSocketUrl, QObject *parent) : QObject(parent) {
  connect(&FSocket, &QWebSocket::connected, this, &TDevToolsClient::Opened);
  connect(&FSocket, &QWebSocket::disconnected, this, &TDevToolsClient::Closed);
  connect(&FSocket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
          &TDevToolsClient::Closed);
  // Text that does not parse to a JSON object is still reported, as an empty object.
  connect(&FSocket, &QWebSocket::textMessageReceived, this, [this](const QString &message) {
    emit MessageReceived(QJsonDocument::fromJson(message.toUtf8()).object());
  });
  FSocket.setProxy(QNetworkProxy::NoProxy);
  FSocket.open(webSocketUrl);
}

// The caller chooses the id and matches the answer by it, since no record of sent commands is kept
// here.
void TDevToolsClient::Send(int id, const QString &method, const QJsonObject &params) {
  const QJsonObject command{{"id", id}, {"method", method}, {"params", params}};
  FSocket.sendTextMessage(QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact)));
}
