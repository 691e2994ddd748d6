// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTcpSocket>

// One client connection passed through to the runtime's DevTools server byte for byte, both ways,
// from what the client has sent so far to the end of either side. The client's Host header goes
// along, so the runtime writes the gateway's address into what it answers.
class TEngineTunnel : public QObject {
  Q_OBJECT
public:
  // Takes over client, whose data has not been read yet.
  TEngineTunnel(QTcpSocket *client, quint16 enginePort, QObject *parent);
  ~TEngineTunnel() override;

private:
  void Close();

  QTcpSocket *FClient;
  QTcpSocket FEngine;
};
