// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>

// A TCP socket of this machine that listens, as the kernel lists it.
struct TListeningSocket {
  QByteArray address; // as /proc/net/tcp writes it: hexadecimal, in network byte order
  int port;
  QByteArray inode;
};

namespace ListeningSockets {

// Every listening TCP socket (IPv4 and IPv6) of the machine.
QList<TListeningSocket> All();

// The inodes of the sockets that this process has open.
QSet<QByteArray> OfThisProcess();

// The same for another process of this user's, by its pid.
QSet<QByteArray> OfProcess(qint64 pid);

} // namespace ListeningSockets
