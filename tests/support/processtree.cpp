// SPDX-License-Identifier: MIT
#include "tests/support/processtree.h"

#include "tests/support/shownpage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QWebEngineView>

#include <signal.h>

#include <map>

namespace {

qint64 ParentOf(const QString &pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly))
    return -1;
  // The command name may hold spaces and parentheses: fields resume after the last ')'.
  const QByteArray text = stat.readAll();
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  return fields.size() > 1 ? fields[1].toLongLong() : -1;
}

} // namespace

QList<qint64> DescendantsOf(qint64 root) {
  std::multimap<qint64, qint64> childrenByParent;
  for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool isPid = false;
    const qint64 pid = entry.toLongLong(&isPid);
    if (isPid)
      childrenByParent.insert({ParentOf(entry), pid});
  }
  QList<qint64> found;
  QList<qint64> pending{root};
  while (!pending.isEmpty()) {
    const qint64 parent = pending.takeLast();
    for (auto [it, end] = childrenByParent.equal_range(parent); it != end; ++it) {
      found.append(it->second);
      pending.append(it->second);
    }
  }
  return found;
}

bool KillRenderProcessOf(TBrowserControl *control) {
  QWebEngineView *view = ShownView(control);
  const qint64 pid = view ? view->page()->renderProcessPid() : 0;
  return pid > 0 && DescendantsOf(QCoreApplication::applicationPid()).contains(pid) &&
         ::kill(static_cast<pid_t>(pid), SIGKILL) == 0;
}
