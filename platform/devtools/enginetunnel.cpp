// SPDX-License-Identifier: MIT
#include "platform/devtools/enginetunnel.h"

#include "platform/devtools/gatewaylimits.h"

#include <QHostAddress>
#include <QNetworkProxy>

TEngineTunnel::TEngineTunnel(QTcpSocket *client, quint16 enginePort, QObject *parent)
    : QObject(parent), FClient(client),
      FRequests(GatewayLimits::HeadBytes, GatewayLimits::BodyBytes) {
  FClient->setParent(this);
  FClient->setReadBufferSize(GatewayLimits::ReadBufferBytes);
  FEngine.setReadBufferSize(GatewayLimits::ReadBufferBytes);
  FEngine.setProxy(QNetworkProxy::NoProxy);
  FHeadDeadline.setSingleShot(true);
  FHeadDeadline.setInterval(GatewayLimits::HeadMs);
  connect(&FHeadDeadline, &QTimer::timeout, this, &TEngineTunnel::End);
  connect(&FEngine, &QTcpSocket::connected, this, &TEngineTunnel::FromClient);
  connect(FClient, &QTcpSocket::readyRead, this, &TEngineTunnel::FromClient);
  connect(&FEngine, &QTcpSocket::readyRead, this, &TEngineTunnel::FromEngine);
  connect(FClient, &QTcpSocket::disconnected, this, &TEngineTunnel::End);
  connect(FClient, &QTcpSocket::errorOccurred, this, &TEngineTunnel::End);
  connect(&FEngine, &QTcpSocket::disconnected, this, &TEngineTunnel::End);
  connect(&FEngine, &QTcpSocket::errorOccurred, this, &TEngineTunnel::End);
  FEngine.connectToHost(QHostAddress::LocalHost, enginePort);
}

// The sockets close as they go, after the members their signals would reach.
TEngineTunnel::~TEngineTunnel() {
  FEngine.disconnect(this);
  FClient->disconnect(this);
}

// What the client sent waits in its socket until the runtime's is open.
void TEngineTunnel::FromClient() {
  if (FEnded || FEngine.state() != QAbstractSocket::ConnectedState)
    return;
  FEngine.write(FRequests.Take(FClient->readAll()));
  if (FRequests.Refusal() != 0) {
    End();
    return;
  }
  // A further request must come whole within its time, from its first byte.
  if (!FRequests.InHead())
    FHeadDeadline.stop();
  else if (!FHeadDeadline.isActive())
    FHeadDeadline.start();
}

// A client that falls behind by more than the limit does not read, and is not read for.
void TEngineTunnel::FromEngine() {
  if (FClient->bytesToWrite() > GatewayLimits::UnsentBytes) {
    FClient->abort();
    End();
    return;
  }
  FClient->write(FEngine.readAll());
}

// The sockets are cut from this before they close, so that their ends, or errors that closing
// them reports, come back to nothing here.
void TEngineTunnel::End() {
  if (FEnded)
    return;
  FEnded = true;
  FHeadDeadline.stop();
  FEngine.disconnect(this);
  FClient->disconnect(this);
  if (FEngine.bytesAvailable() > 0 && FClient->state() == QAbstractSocket::ConnectedState &&
      FClient->bytesToWrite() <= GatewayLimits::UnsentBytes)
    FClient->write(FEngine.readAll());
  FEngine.abort();
  // What the client is still to get goes out before its socket closes, within the head time.
  if (FClient->state() == QAbstractSocket::ConnectedState && FClient->bytesToWrite() > 0) {
    connect(FClient, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    QTimer::singleShot(GatewayLimits::HeadMs, this, &QObject::deleteLater);
    FClient->disconnectFromHost();
    return;
  }
  FClient->abort();
  deleteLater();
}
