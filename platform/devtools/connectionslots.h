// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>

class QTcpSocket;

// The client connections to the port at once, up to a cap: past it, the connection that has
// been quiet the longest is closed, so that a new client is served however many idle
// connections others keep open. A connection counts until its socket is gone.
class TConnectionSlots : public QObject {
  Q_OBJECT
public:
  TConnectionSlots(int cap, QObject *parent);

  // Counts socket from now on, whoever comes to own it; watches what passes on it.
  void Add(QTcpSocket *socket);

private:
  struct TSlot {
    // Whoever owns the socket may cut its signals (a WebSocket does as it goes), so its end is
    // known by the pointer alone.
    QPointer<QTcpSocket> Socket;
    qint64 LastActive;
  };

  int FCap;
  QElapsedTimer FClock;
  QList<TSlot> FSlots;
};
