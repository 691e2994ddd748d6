// SPDX-License-Identifier: MIT
#include "tests/certificates/testhome.h"

#include <QDirIterator>
#include <QFile>

namespace {

// Prepares a home folder whose one p11-kit module file points the trust module at the test's
// authorities, and lists what the folder holds. Enter has to come first; comparing Entries with
// OwnEntries afterwards shows what was written there since.
const QString ModuleFile = QStringLiteral(".config/pkcs11/modules/p11-kit-trust.module");

} // namespace

namespace TestHome {

void Enter(const QString &home, const QString &trustedAuthorities) {
  QDir(home).mkpath(QStringLiteral(".config/pkcs11/modules"));
  QFile module(home + QLatin1Char('/') + ModuleFile);
  if (!module.open(QIODevice::WriteOnly))
    qFatal("Cannot write %s", qPrintable(module.fileName()));
  // The same module that the system registers, given the test's authorities.
  module.write("module: p11-kit-trust.so\ntrust-policy: yes\nx-init-reserved: paths=" +
               trustedAuthorities.toLocal8Bit() + "\n");
  qputenv("HOME", home.toLocal8Bit());
  // With XDG_CONFIG_HOME set, settings would be looked for there and not in .config under HOME.
  qunsetenv("XDG_CONFIG_HOME");
}

QStringList Entries(const QString &home) {
  QStringList entries;
  QDirIterator it(home, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext())
    entries << QDir(home).relativeFilePath(it.next());
  entries.sort();
  return entries;
}

QStringList OwnEntries() {
  // Each folder stands before what it holds, the order that sorting gives Entries.
  return {QStringLiteral(".config"), QStringLiteral(".config/pkcs11"),
          QStringLiteral(".config/pkcs11/modules"), ModuleFile};
}

} // namespace TestHome
