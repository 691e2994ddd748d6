// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// Tells when the system says the network is back. Where the platform has no backend for it
// (no NetworkManager, for instance), it never does.
class TNetworkWatch : public QObject {
  Q_OBJECT
public:
  explicit TNetworkWatch(QObject *parent);

  // The backend that reports the network's state; empty when there is none.
  static QString Backend();

signals:
  void NetworkBack();
};
