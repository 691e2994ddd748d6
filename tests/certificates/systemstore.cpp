// SPDX-License-Identifier: MIT
#include "tests/certificates/systemstore.h"

#include "tests/certificates/commands.h"

#include <QFile>

namespace SystemStore {

bool IsTheTestsOwn() {
  if (qEnvironmentVariable("QUILLMERE_TEST_OWN_TRUST_STORE") != QLatin1String("1"))
    return false;
  // Each folder the test writes to is a file system of the namespace's own.
  QFile mounts(QStringLiteral("/proc/self/mountinfo"));
  if (!mounts.open(QIODevice::ReadOnly))
    return false;
  const QString table = QString::fromUtf8(mounts.readAll());
  for (const char *folder : {"/usr/local/share/ca-certificates", "/etc/ssl/certs",
                             "/etc/ca-certificates/update.d", "/usr/share/p11-kit/modules"})
    if (!table.contains(QStringLiteral(" %1 ").arg(QLatin1String(folder)) + QStringLiteral("rw")))
      return false;
  return true;
}

bool InstallAuthority(const QString &authority) {
  if (!QFile::copy(authority,
                   QStringLiteral("/usr/local/share/ca-certificates/quillmere-test.crt")))
    return false;
  return Commands::Run(QStringLiteral("update-ca-certificates"), {});
}

bool RegisterModule(const QString &name, const QString &library) {
  return Commands::WriteFile(QStringLiteral("/usr/share/p11-kit/modules/%1.module").arg(name),
                             "module: " + library.toUtf8() + "\n");
}

bool RegisterTrustModule() {
  return Commands::WriteFile(QStringLiteral("/usr/share/p11-kit/modules/p11-kit-trust.module"),
                             "module: p11-kit-trust.so\npriority: 1\ntrust-policy: yes\n"
                             "disable-in: p11-kit-proxy\n");
}

} // namespace SystemStore
