// SPDX-License-Identifier: MIT
#include "processmemory.h"

#include "tests/support/processtree.h"

#include <QFile>
#include <QList>

#include <unistd.h>

namespace {

// The kernel has already summed the mappings in this file. A process that has ended, or whose file
// may not be opened, yields 0, yet TreePss still counts it in processes.
qint64 PssKiB(qint64 pid) {
  QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
  if (!rollup.open(QIODevice::ReadOnly))
    return 0;
  // The colon keeps out longer names such as "Pss_Anon:". A line "Pss:   2048 kB" is cut to "2048
  // kB" and then to 2048.
  for (const QByteArray &line : rollup.readAll().split('\n'))
    if (line.startsWith("Pss:"))
      return line.mid(4).trimmed().split(' ').first().toLongLong();
  return 0;
}

} // namespace

TTreePss TreePss(qint64 root) {
  TTreePss tree;
  tree.rootMiB = PssKiB(root) / 1024.0;
  tree.totalMiB = tree.rootMiB;
  tree.processes = 1;
  for (const qint64 pid : DescendantsOf(root)) {
    tree.totalMiB += PssKiB(pid) / 1024.0;
    ++tree.processes;
  }
  return tree;
}

QString TTreePss::Text() const {
  return QStringLiteral("%1 MiB PSS over %2 processes (%3 MiB in the first)")
      .arg(totalMiB, 0, 'f', 0)
      .arg(processes)
      .arg(rootMiB, 0, 'f', 0);
}

double OwnRssMiB() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly))
    return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  // The second field is resident pages: 2560 pages of 4096 bytes give 10 MiB.
  return fields.size() > 1 ? fields[1].toLongLong() * double(sysconf(_SC_PAGESIZE)) / (1 << 20) : 0;
}
