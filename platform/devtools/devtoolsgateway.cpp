// SPDX-License-Identifier: MIT
#include "platform/devtools/devtoolsgateway.h"

#include "platform/devtools/gatewaylistener.h"
#include "platform/devtools/remotedebugging.h"

// Runs a listener on a thread of its own for as long as this object lives. The listener starts
// from the thread's started signal, so its work and its calls to the state check happen there, not
// on the constructing thread.
TDevToolsGateway::TDevToolsGateway(qintptr listeningSocket, quint16 enginePort, QObject *parent)
    : QObject(parent) {
  auto *listener = new TGatewayListener(listeningSocket, enginePort, [] {
    return RemoteDebugging::State() == TRemoteDebugging::Own;
  });
  // An object with a parent cannot change threads, so the listener has none and is deleted when
  // the thread finishes.
  listener->moveToThread(&FThread);
  connect(&FThread, &QThread::started, listener, &TGatewayListener::Start);
  connect(&FThread, &QThread::finished, listener, &QObject::deleteLater);
  FThread.setObjectName(QStringLiteral("DevToolsGateway"));
  FThread.start();
}

TDevToolsGateway::~TDevToolsGateway() {
  // The thread must have ended before the FThread member is destroyed, so the destructor blocks
  // until then.
  FThread.quit();
  FThread.wait();
}
