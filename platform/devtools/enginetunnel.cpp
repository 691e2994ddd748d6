// SPDX-License-Identifier: MIT
#include "platform/devtools/enginetunnel.h"

#include <QHostAddress>
#include <QNetworkProxy>

TEngineTunnel::TEngineTunnel(QTcpSocket *client, quint16 enginePort, QObject *parent)
    : QObject(parent), FClient(client) {
  FClient->setParent(this);
  connect(&FEngine, &QTcpSocket::connected, this, [this] {
    FEngine.write(FClient->readAll());
    connect(FClient, &QTcpSocket::readyRead, this, [this] { FEngine.write(FClient->readAll()); });
  });
  connect(&FEngine, &QTcpSocket::readyRead, this, [this] { FClient->write(FEngine.readAll()); });
  connect(FClient, &QTcpSocket::disconnected, this, &TEngineTunnel::Close);
  connect(&FEngine, &QTcpSocket::disconnected, this, &TEngineTunnel::Close);
  connect(&FEngine, &QTcpSocket::errorOccurred, this, &TEngineTunnel::Close);
  FEngine.setProxy(QNetworkProxy::NoProxy);
  FEngine.connectToHost(QHostAddress::LocalHost, enginePort);
}

// The sockets close as they go, after the members that their signals would reach.
TEngineTunnel::~TEngineTunnel() {
  FEngine.disconnect(this);
  FClient->disconnect(this);
}

// When one side ends, the other ends once it has been sent what was left; the tunnel goes when
// both have.
void TEngineTunnel::Close() {
  if (FEngine.bytesAvailable() > 0)
    FClient->write(FEngine.readAll());
  FClient->disconnectFromHost();
  FEngine.disconnectFromHost();
  if (FClient->state() == QAbstractSocket::UnconnectedState &&
      FEngine.state() == QAbstractSocket::UnconnectedState)
    deleteLater();
}
