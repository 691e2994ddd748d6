// SPDX-License-Identifier: MIT
#include "platform/devtools/connectionslots.h"

#include <QTcpSocket>

#include <algorithm>

// Stamps each socket with the time on one shared clock, started here, when it last read or wrote,
// and aborts the one with the oldest stamp when an addition takes the list over the cap. Sockets
// that died are dropped at the next Add, before the count is compared.
TConnectionSlots::TConnectionSlots(int cap, QObject *parent) : QObject(parent), FCap(cap) {
  FClock.start();
}

void TConnectionSlots::Add(QTcpSocket *socket) {
  FSlots.removeIf([](const TSlot &slot) { return slot.Socket.isNull(); });
  FSlots.append({socket, FClock.elapsed()});
  const auto touch = [this, socket] {
    for (TSlot &slot : FSlots) {
      if (slot.Socket == socket)
        slot.LastActive = FClock.elapsed();
    }
  };
  connect(socket, &QTcpSocket::readyRead, this, touch);
  connect(socket, &QTcpSocket::bytesWritten, this, touch);
  if (FSlots.size() <= FCap)
    return;
  // With a cap of 2, a third live socket gets here. On equal times min_element takes the first, so
  // the earlier added socket goes.
  const auto quietest =
      std::min_element(FSlots.begin(), FSlots.end(),
                       [](const TSlot &a, const TSlot &b) { return a.LastActive < b.LastActive; });
  // Whoever serves the connection sees it end, as when the client goes.
  const QPointer<QTcpSocket> closed = quietest->Socket;
  // The pointer was copied out first because erasing destroys the slot. The abort comes last, as
  // it can run disconnected handlers before it returns.
  FSlots.erase(quietest);
  closed->abort();
}
