#pragma once

#include <QJsonObject>
#include <QTcpSocket>
#include <QUrl>

// A client of the runtime's DevTools protocol over one WebSocket (loopback only): sends commands
// and reports every message the runtime sends back. Just enough WebSocket for that server.
class TDevToolsSocket : public QObject {
  Q_OBJECT
public:
  TDevToolsSocket(const QUrl &webSocketUrl, QObject *parent);

  // Sends {"id": id, "method": method, "params": params}.
  void Send(int id, const QString &method, const QJsonObject &params = {});

signals:
  void Opened();
  void MessageReceived(const QJsonObject &message);
  // The connection failed or ended; nothing more comes.
  void Closed();

private:
  void OnConnected();
  void OnReadable();
  bool ReadHandshake();
  void ReadFrames();

  QTcpSocket FSocket;
  QUrl FUrl;
  QByteArray FBuffer;
  QByteArray FMessage;
  bool FOpen = false;
};
