// SPDX-License-Identifier: MIT
#include "tests/devcommands/browserdecoys.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <unistd.h>

namespace {

// The processes whose command line names a file in directory, by pid.
QMap<qint64, QString> ProcessesRunningFrom(const QString &directory) {
  QMap<qint64, QString> found;
  for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool isPid = false;
    const qint64 pid = entry.toLongLong(&isPid);
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(entry));
    if (!isPid || !file.open(QIODevice::ReadOnly))
      continue;
    const QString commandLine = QString::fromLocal8Bit(file.readAll().replace('\0', ' '));
    if (commandLine.contains(directory + QLatin1Char('/')))
      found.insert(pid, commandLine.trimmed());
  }
  return found;
}

} // namespace

QStringList TBrowserDecoys::AllNames() {
  return {"google-chrome",    "google-chrome-stable", "chromium", "chromium-browser",
          "chrome",           "chrome.exe",           "xdg-open", "x-www-browser",
          "sensible-browser", "www-browser"};
}

TBrowserDecoys::TBrowserDecoys(const QStringList &names) : FSavedPath(qgetenv("PATH")) {
  for (const QString &name : names) {
    QFile file(FDirectory.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
      continue;
    // PATH holds only this directory while the stand-ins live.
    file.write("#!/bin/sh\n/bin/sleep 600\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
  }
  qputenv("PATH", FDirectory.path().toLocal8Bit());
}

TBrowserDecoys::~TBrowserDecoys() {
  qputenv("PATH", FSavedPath);
  // A stand-in that was started runs in a process group of its own (a detached start makes a
  // session for it), which its sleep shares: the whole group goes.
  for (const qint64 pid : ProcessesRunningFrom(FDirectory.path()).keys()) {
    const pid_t group = getpgid(static_cast<pid_t>(pid));
    if (group > 0 && group != getpgrp())
      ::kill(-group, SIGKILL);
    else
      ::kill(static_cast<pid_t>(pid), SIGKILL);
  }
}

QStringList TBrowserDecoys::Running() const {
  return ProcessesRunningFrom(FDirectory.path()).values();
}
