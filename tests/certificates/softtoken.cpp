// SPDX-License-Identifier: MIT
#include "tests/certificates/softtoken.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

constexpr char Module[] = "/usr/lib/softhsm/libsofthsm2.so";

bool WriteFile(const QString &path, const QByteArray &content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

bool Run(const QString &program, const QStringList &arguments) {
  QProcess tool;
  tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  tool.setStandardOutputFile(QProcess::nullDevice());
  tool.start(program, arguments);
  if (tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit &&
      tool.exitCode() == 0)
    return true;
  qWarning("%s %s failed", qPrintable(program), qPrintable(arguments.join(u' ')));
  return false;
}

} // namespace

namespace SoftToken {

void Register(const QString &folder, const QString &home) {
  QDir().mkpath(folder + QStringLiteral("/tokens"));
  const QString configuration = folder + QStringLiteral("/softhsm2.conf");
  if (!WriteFile(configuration, "directories.tokendir = " + folder.toLocal8Bit() +
                                    "/tokens\nobjectstore.backend = file\nlog.level = ERROR\n"))
    qFatal("Cannot write %s", qPrintable(configuration));
  qputenv("SOFTHSM2_CONF", configuration.toLocal8Bit());
  QDir(home).mkpath(QStringLiteral(".config/pkcs11/modules"));
  if (!WriteFile(home + QLatin1Char('/') + ModuleEntry(), QByteArray("module: ") + Module + "\n"))
    qFatal("Cannot register the test's token module");
}

bool Make(const QString &folder, const QString &pkcs12) {
  // A certificate database of the test's own, outside the home folder, only to import with.
  const QString database = QStringLiteral("sql:") + folder + QStringLiteral("/importdb");
  QDir().mkpath(folder + QStringLiteral("/importdb"));
  return Run(QStringLiteral("softhsm2-util"),
             {"--init-token", "--free", "--label", Label, "--pin", Pin, "--so-pin", "271828"}) &&
         Run(QStringLiteral("certutil"), {"-N", "-d", database, "--empty-password"}) &&
         Run(QStringLiteral("modutil"),
             {"-dbdir", database, "-add", "SoftHSM2", "-libfile", Module, "-force"}) &&
         Run(QStringLiteral("pk12util"),
             {"-i", pkcs12, "-d", database, "-h", Label, "-W", "test", "-K", Pin});
}

QString ModuleEntry() { return QStringLiteral(".config/pkcs11/modules/softhsm2.module"); }

} // namespace SoftToken
