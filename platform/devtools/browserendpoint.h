// SPDX-License-Identifier: MIT
#pragma once

#include "platform/devtools/browserrelay.h"

#include <QList>
#include <QObject>
#include <QUrl>

class QWebSocket;
class TDevToolsConnection;

// One client of the browser's own DevTools socket, relayed to the runtime's. The runtime has one
// browser context and no notion of it at the browser level: the relay's shims add what the
// client needs of it. Either side's end ends the other, once.
class TBrowserEndpoint : public QObject {
  Q_OBJECT
public:
  // Takes over client, an open socket.
  TBrowserEndpoint(QWebSocket *client, quint16 enginePort, QObject *parent);
  ~TBrowserEndpoint() override;

private:
  TCommandChannel *OpenBrowserChannel();
  void SendToClient(const QString &message);
  void End();

  QWebSocket *FClient;
  QUrl FEngineUrl;
  TDevToolsConnection *FEngine;
  // Browser connections of the shims' own.
  QList<TDevToolsConnection *> FShimConnections;
  TBrowserRelay FRelay;
  bool FEnded = false;
};
