// SPDX-License-Identifier: MIT
#pragma once

#include "platform/devtools/connectionslots.h"

#include <QObject>
#include <QSet>
#include <QTcpServer>
#include <QWebSocketServer>

#include <functional>

class QTcpSocket;
class THttpRequestHead;

// Takes the connections to the DevTools port and hands each, once its first request head has
// come whole and well-formed, to what serves it: the browser's own socket to a browser endpoint,
// everything else to a tunnel to the runtime's server. A head that is late, too long or cannot be
// read ends its connection. While the runtime's server is starting, whole requests wait for it.
class TGatewayListener : public QObject {
  Q_OBJECT
public:
  // engineListens: whether the runtime's own server listens on enginePort.
  TGatewayListener(qintptr listeningSocket, quint16 enginePort, std::function<bool()> engineListens,
                   QObject *parent = nullptr);

  // Starts serving, on the thread the listener lives on.
  void Start();

private:
  // The runtime's own server, as the gateway knows it.
  enum class TEngineServer {
    Starting, // not listening yet: whole requests wait
    Own,      // listening on its private port: requests are served
    Missing,  // never listened there, or another program took the port: connections end
  };

  void Accept();
  void WaitForEngine(int checksLeft);
  void Route(QTcpSocket *socket);
  void Refuse(QTcpSocket *socket, int status);
  void HandOver(QTcpSocket *socket, const THttpRequestHead &head);

  qintptr FListeningSocket;
  quint16 FEnginePort;
  std::function<bool()> FEngineListens;
  TEngineServer FEngineServer = TEngineServer::Starting;
  // Children, so that they move to the gateway's thread with the listener.
  QTcpServer FServer;
  QWebSocketServer FBrowserSockets;
  TConnectionSlots FSlots;
  // Connections whose first request has not been handed over yet.
  QSet<QTcpSocket *> FUnrouted;
};
