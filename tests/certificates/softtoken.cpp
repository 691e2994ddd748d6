// SPDX-License-Identifier: MIT
#include "tests/certificates/softtoken.h"

#include "tests/certificates/commands.h"
#include "tests/certificates/systemstore.h"

#include <QDir>

namespace {

constexpr char Module[] = "/usr/lib/softhsm/libsofthsm2.so";

} // namespace

namespace SoftToken {

void Configure(const QString &folder) {
  QDir().mkpath(folder + QStringLiteral("/tokens"));
  const QString configuration = folder + QStringLiteral("/softhsm2.conf");
  if (!Commands::WriteFile(configuration,
                           "directories.tokendir = " + folder.toLocal8Bit() +
                               "/tokens\nobjectstore.backend = file\nlog.level = ERROR\n"))
    qFatal("Cannot write %s", qPrintable(configuration));
  qputenv("SOFTHSM2_CONF", configuration.toLocal8Bit());
}

bool Make(const QString &folder, const QString &pkcs12) {
  // A certificate database of the test's own, outside the home folder, only to import with.
  const QString database = QStringLiteral("sql:") + folder + QStringLiteral("/importdb");
  QDir().mkpath(folder + QStringLiteral("/importdb"));
  return Commands::Run(QStringLiteral("softhsm2-util"), {"--init-token", "--free", "--label", Label,
                                                         "--pin", Pin, "--so-pin", "271828"}) &&
         Commands::Run(QStringLiteral("certutil"), {"-N", "-d", database, "--empty-password"}) &&
         Commands::Run(QStringLiteral("modutil"),
                       {"-dbdir", database, "-add", "SoftHSM2", "-libfile", Module, "-force"}) &&
         Commands::Run(QStringLiteral("pk12util"),
                       {"-i", pkcs12, "-d", database, "-h", Label, "-W", "test", "-K", Pin}) &&
         SystemStore::RegisterModule(QStringLiteral("softhsm2"), QLatin1String(Module));
}

} // namespace SoftToken
