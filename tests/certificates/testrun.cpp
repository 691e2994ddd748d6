// SPDX-License-Identifier: MIT
#include "tests/certificates/testrun.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

namespace {

// Holds one temporary folder for the whole process, made when a path is first asked for and
// removed at a normal exit. EnterFreshHome makes the home folder in it, and HomeEntries lists that
// folder unsorted, hidden entries included.
QTemporaryDir &RunFolder() {
  static QTemporaryDir folder;
  return folder;
}

QString Home() { return TestRun::Path(QStringLiteral("home")); }

} // namespace

namespace TestRun {

QString Path(const QString &name) { return RunFolder().filePath(name); }

void EnterFreshHome() {
  QDir().mkpath(Home());
  qputenv("HOME", Home().toLocal8Bit());
}

QStringList HomeEntries() {
  QStringList entries;
  QDirIterator it(Home(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext())
    entries << QDir(Home()).relativeFilePath(it.next());
  return entries;
}

} // namespace TestRun
