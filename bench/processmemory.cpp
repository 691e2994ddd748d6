#include "processmemory.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <map>

#include <unistd.h>

namespace {

std::multimap<qint64, qint64> ChildrenByParent() {
  std::multimap<qint64, qint64> children;
  for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
    bool isPid = false;
    const qint64 pid = entry.toLongLong(&isPid);
    QFile stat("/proc/" + entry + "/stat");
    if (!isPid || !stat.open(QIODevice::ReadOnly))
      continue;
    const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
    if (fields.size() > 1)
      children.insert({fields[1].toLongLong(), pid});
  }
  return children;
}

qint64 PssKiB(qint64 pid) {
  QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
  if (!rollup.open(QIODevice::ReadOnly))
    return 0;
  for (const QByteArray &line : rollup.readAll().split('\n'))
    if (line.startsWith("Pss:"))
      return line.mid(4).trimmed().split(' ').first().toLongLong();
  return 0;
}

} // namespace

TTreePss TreePss(qint64 root) {
  const std::multimap<qint64, qint64> children = ChildrenByParent();
  TTreePss tree;
  tree.rootMiB = PssKiB(root) / 1024.0;
  QList<qint64> pending = {root};
  while (!pending.isEmpty()) {
    const qint64 pid = pending.takeLast();
    tree.totalMiB += PssKiB(pid) / 1024.0;
    ++tree.processes;
    for (auto [it, end] = children.equal_range(pid); it != end; ++it)
      pending << it->second;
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
  return fields.size() > 1 ? fields[1].toLongLong() * double(sysconf(_SC_PAGESIZE)) / (1 << 20) : 0;
}
