// SPDX-License-Identifier: MIT
#pragma once

#include "platform/devtools/commandchannel.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QWebSocket>

// One WebSocket connection to a DevTools server on this machine (no proxy), its messages through a
// command channel. What the channel sends before the socket opens waits for it. The connection
// ends once, whichever comes first: either side closing it, a failure, or Close.
class TDevToolsConnection : public QObject {
  Q_OBJECT
public:
  TDevToolsConnection(const QUrl &webSocketUrl, QObject *parent);
  ~TDevToolsConnection() override;

  TCommandChannel *Channel() { return &FChannel; }
  // Ends the connection, if it has not ended yet.
  void Close();

signals:
  void Opened();
  // The connection has ended, or could not be made; the channel's waiting commands have had
  // their error answers. Comes once; a receiver that deletes the connection does it later.
  void Closed();

private:
  void OnOutgoing(const QString &message);

  QWebSocket FSocket;
  TCommandChannel FChannel;
  QStringList FUnsent;
  bool FEnded = false;
};
