// SPDX-License-Identifier: MIT
#include "platform/devtools/listeningsockets.h"

#include <QFile>

#include <dirent.h>
#include <unistd.h>

namespace {

// The inodes of the sockets among the open files that a /proc/<pid>/fd directory lists.
QSet<QByteArray> SocketsIn(const QByteArray &descriptorDirectory) {
  QSet<QByteArray> inodes;
  DIR *descriptors = opendir(descriptorDirectory.constData());
  // A directory that cannot be opened gives the same empty set as a process without sockets.
  if (!descriptors)
    return inodes;
  while (const dirent *entry = readdir(descriptors)) {
    char target[64];
    const QByteArray path = descriptorDirectory + '/' + entry->d_name;
    const ssize_t length = readlink(path.constData(), target, sizeof target);
    // readlink adds no terminating null, so the length must be given. It fails with -1 on "." and
    // "..", which are no links; the empty text then matches nothing.
    const QByteArray link(target, length > 0 ? length : 0);
    if (link.startsWith("socket:[") && link.endsWith(']'))
      inodes.insert(link.mid(8).chopped(1));
  }
  closedir(descriptors);
  return inodes;
}

} // namespace

namespace ListeningSockets {

QList<TListeningSocket> All() {
  QList<TListeningSocket> sockets;
  for (const char *table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    QFile file(QString::fromLatin1(table));
    // A table that cannot be opened is passed over, and the other one still counts.
    if (!file.open(QIODevice::ReadOnly))
      continue;
    for (const QByteArray &line : file.readAll().split('\n')) {
      // The columns are padded, so runs of spaces are made one before the split. The heading row
      // falls out because its fourth field is not 0A.
      const QList<QByteArray> fields = line.simplified().split(' ');
      if (fields.size() < 10 || fields[3] != "0A") // 0A: listening
        continue;
      const QList<QByteArray> local = fields[1].split(':');
      // The port is hexadecimal: "0100007F:1F90" gives port 8080.
      if (local.size() == 2)
        sockets.append({local[0], local[1].toInt(nullptr, 16), fields[9]});
    }
  }
  return sockets;
}

QSet<QByteArray> OfThisProcess() { return SocketsIn("/proc/self/fd"); }

QSet<QByteArray> OfProcess(qint64 pid) {
  return SocketsIn("/proc/" + QByteArray::number(pid) + "/fd");
}

} // namespace ListeningSockets
