// SPDX-License-Identifier: MIT
#include "platform/certificates/certificatedatabase.h"

#include "platform/certificates/systemmodules.h"

#include <QDir>
#include <QFileInfo>

#include <nss.h>

namespace {

struct THomeFolders {
  bool Noted = false;
  QString Pki;
  QString Database;
  bool PkiExisted = false;
  bool DatabaseExisted = false;
};

THomeFolders &HomeFolders() {
  static THomeFolders folders;
  return folders;
}

// The engine makes its folder before it opens the database; only empty folders that were not
// there before the program started go again.
void RemoveCreatedFolders() {
  const THomeFolders &folders = HomeFolders();
  if (!folders.Noted)
    return;
  if (!folders.DatabaseExisted)
    QDir().rmdir(folders.Database);
  if (!folders.PkiExisted)
    QDir().rmdir(folders.Pki);
}

bool HasDatabase(const QString &folder) {
  return QFileInfo::exists(folder + QStringLiteral("/cert9.db"));
}

} // namespace

namespace CertificateDatabase {

void NoteHomeBeforeStart() {
  THomeFolders &folders = HomeFolders();
  folders.Pki = QDir::homePath() + QStringLiteral("/.pki");
  folders.Database = folders.Pki + QStringLiteral("/nssdb");
  folders.PkiExisted = QFileInfo::exists(folders.Pki);
  folders.DatabaseExisted = QFileInfo::exists(folders.Database);
  folders.Noted = true;
}

} // namespace CertificateDatabase

// The engine opens ~/.pki/nssdb for writing with this call, which creates the database files on
// the first secure page. Defined here, it takes the library's place for the whole process: the
// person's own database is opened read-only, and without one the database lives in memory.
extern "C" SECStatus NSS_InitReadWrite(const char *configdir) {
  SECStatus status = SECFailure;
  const QLatin1String prefix("sql:");
  QString folder = QString::fromLocal8Bit(configdir);
  if (folder.startsWith(prefix))
    folder.remove(0, prefix.size());
  if (HasDatabase(folder))
    status = NSS_Init(configdir);
  if (status != SECSuccess)
    status = NSS_NoDB_Init(nullptr);
  RemoveCreatedFolders();
  if (status == SECSuccess)
    SystemModules::Load();
  return status;
}
