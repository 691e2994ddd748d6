// SPDX-License-Identifier: MIT
#pragma once

#include "platform/devtools/httprequeststream.h"

#include <QObject>
#include <QTcpSocket>
#include <QTimer>

// One client connection passed through to the runtime's DevTools server: its requests one by one,
// each head checked, until one upgrades the connection (a page's socket), then bytes as they
// come; everything the runtime sends, back as it comes. The client's Host header goes along, so
// the runtime writes the gateway's address into what it answers. It ends once, whichever side
// or limit ends it.
class TEngineTunnel : public QObject {
  Q_OBJECT
public:
  // Takes over client, whose data has not been read yet.
  TEngineTunnel(QTcpSocket *client, quint16 enginePort, QObject *parent);
  ~TEngineTunnel() override;

private:
  void FromClient();
  void FromEngine();
  // Ends both sides; when the runtime has ended, the client still gets what it sent.
  void End();

  QTcpSocket *FClient;
  QTcpSocket FEngine;
  THttpRequestStream FRequests;
  QTimer FHeadDeadline;
  bool FEnded = false;
};
