// SPDX-License-Identifier: MIT
#include "platform/certificates/certificatedatabase.h"

#include "platform/certificates/systemmodules.h"

#include <QDir>
#include <QFileInfo>

#include <future>

#include <nss.h>
#include <prinit.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

struct THomeFolders {
  QString Pki;
  QString Database;
  bool PkiExisted = false;
  bool DatabaseExisted = false;
};

THomeFolders &HomeFolders() {
  static THomeFolders folders;
  return folders;
}

// Waited for at exit too, so that the library is not opened while the process ends.
std::shared_future<SECStatus> &OpenedEarly() {
  static std::shared_future<SECStatus> opened;
  return opened;
}

// The engine makes its folder before it opens the database; only empty folders that were not
// there before the program started go again.
void RemoveCreatedFolders() {
  const THomeFolders &folders = HomeFolders();
  if (!folders.DatabaseExisted)
    QDir().rmdir(folders.Database);
  if (!folders.PkiExisted)
    QDir().rmdir(folders.Pki);
}

// The person's own database read-only, else none: the library then keeps everything in memory.
SECStatus Open(const QString &folder) {
  // This runs beside the engine's start, which needs the processor more: measured on two cores,
  // the first secure page came sooner with the modules' work at a lower priority. Not the lowest:
  // on a busy computer that could keep the page waiting for it.
  setpriority(PRIO_PROCESS, gettid(), 10);
  SECStatus status = SECFailure;
  if (QFileInfo::exists(folder + QStringLiteral("/cert9.db")))
    status = NSS_Init(("sql:" + folder).toLocal8Bit().constData());
  if (status != SECSuccess)
    status = NSS_NoDB_Init(nullptr);
  if (status == SECSuccess)
    SystemModules::Load();
  return status;
}

} // namespace

namespace CertificateDatabase {

void OpenBeforeEngine() {
  THomeFolders &folders = HomeFolders();
  folders.Pki = QDir::homePath() + QStringLiteral("/.pki");
  folders.Database = folders.Pki + QStringLiteral("/nssdb");
  folders.PkiExisted = QFileInfo::exists(folders.Pki);
  folders.DatabaseExisted = QFileInfo::exists(folders.Database);
  // The library's runtime starts here, before any thread of the engine's or the library's can
  // start it at the same time.
  PR_Init(PR_USER_THREAD, PR_PRIORITY_NORMAL, 0);
  OpenedEarly() = std::async(std::launch::async, Open, folders.Database).share();
}

} // namespace CertificateDatabase

// The engine opens ~/.pki/nssdb for writing with this call, which creates the database files on
// the first secure page. Defined here, it takes the library's place for the whole process (see
// librarytakeover.h) and waits for the library as it is opened ahead of the engine.
extern "C" [[gnu::visibility("default")]] SECStatus NSS_InitReadWrite(const char *) {
  if (!OpenedEarly().valid())
    CertificateDatabase::OpenBeforeEngine();
  const SECStatus status = OpenedEarly().get();
  RemoveCreatedFolders();
  return status;
}
