// SPDX-License-Identifier: MIT
#include "tests/certificates/systemstore.h"

#include "tests/certificates/commands.h"

#include <QFile>

namespace {

// Whether this process runs in the namespace of inowntruststore.sh, with a warning when not: the
// machine's own store would change otherwise.
bool IsTheTestsOwn() {
  // Each folder the test writes to is a file system of the namespace's own.
  QFile mounts(QStringLiteral("/proc/self/mountinfo"));
  const QString table =
      mounts.open(QIODevice::ReadOnly) ? QString::fromUtf8(mounts.readAll()) : QString();
  bool own = qEnvironmentVariable("QUILLMERE_TEST_OWN_TRUST_STORE") == QLatin1String("1");
  for (const char *folder : {"/usr/local/share/ca-certificates", "/etc/ssl/certs",
                             "/etc/ca-certificates/update.d", "/usr/share/p11-kit/modules"})
    own = own &&
          table.contains(QStringLiteral(" %1 ").arg(QLatin1String(folder)) + QStringLiteral("rw"));
  if (!own)
    qWarning("Run by inowntruststore.sh, in a trust store of the test's own");
  return own;
}

} // namespace

namespace SystemStore {

bool InstallAuthority(const TestAuthority &authority) {
  if (!IsTheTestsOwn() || !authority.Make() ||
      !QFile::copy(authority.Certificate(),
                   QStringLiteral("/usr/local/share/ca-certificates/quillmere-test.crt")))
    return false;
  return Commands::Run(QStringLiteral("update-ca-certificates"), {});
}

bool RegisterModule(const QString &name, const QString &library) {
  return IsTheTestsOwn() &&
         Commands::WriteFile(QStringLiteral("/usr/share/p11-kit/modules/%1.module").arg(name),
                             "module: " + library.toUtf8() + "\n");
}

} // namespace SystemStore
