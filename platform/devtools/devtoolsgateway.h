// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QThread>

// The program's DevTools server on the remote-debugging port, in front of the runtime's own on a
// private loopback port. Everything passes through as the runtime answers it (the JSON lists,
// the front end's files, the pages' sockets) but the browser's own socket, where the gateway adds
// what the runtime lacks for its one browser context. It runs on a thread of its own, so that no
// client's traffic waits for the window, nor the window for it.
class TDevToolsGateway : public QObject {
  Q_OBJECT
public:
  // listeningSocket: a listening socket on the port, which the gateway takes over.
  TDevToolsGateway(qintptr listeningSocket, quint16 enginePort, QObject *parent);
  ~TDevToolsGateway() override;

private:
  QThread FThread;
};
