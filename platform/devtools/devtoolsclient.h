// SPDX-License-Identifier: MIT
#pragma once

#include <QJsonObject>
#include <QUrl>
#include <QWebSocket>

// A client of the runtime's DevTools protocol over one WebSocket (loopback only): sends commands
// and reports every message the runtime sends back.
class TDevToolsClient : public QObject {
  Q_OBJECT
public:
  TDevToolsClient(const QUrl &webSocketUrl, QObject *parent);

  // Sends {"id": id, "method": method, "params": params}.
  void Send(int id, const QString &method, const QJsonObject &params = {});

signals:
  void Opened();
  void MessageReceived(const QJsonObject &message);
  // The connection failed or ended; nothing more comes.
  void Closed();

private:
  QWebSocket FSocket;
};
