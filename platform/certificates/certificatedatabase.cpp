// SPDX-License-Identifier: MIT
#include "platform/certificates/certificatedatabase.h"

#include "platform/certificates/systemmodules.h"

#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <future>
#include <thread>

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

// The library as it is opened ahead of the engine, and the system's modules as they load into it.
struct TOpening {
  std::shared_future<SECStatus> Opened;
  std::shared_future<void> ModulesLoaded;
  std::chrono::steady_clock::time_point ModulesDue;
};

TOpening &OpenedEarly() {
  static TOpening opening;
  return opening;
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
  std::promise<SECStatus> opened;
  std::promise<void> modulesLoaded;
  TOpening &opening = OpenedEarly();
  opening.Opened = opened.get_future().share();
  opening.ModulesLoaded = modulesLoaded.get_future().share();
  opening.ModulesDue = std::chrono::steady_clock::now() + SystemModules::LoadTimeLimit;
  // Not joined: a module that never finishes loading must not hold the program.
  std::thread([database = folders.Database, opened = std::move(opened),
               modulesLoaded = std::move(modulesLoaded)]() mutable {
    const SECStatus status = Open(database);
    opened.set_value(status);
    if (status == SECSuccess)
      SystemModules::Load();
    modulesLoaded.set_value();
  }).detach();
}

void WaitForOpening() {
  const TOpening &opening = OpenedEarly();
  if (!opening.Opened.valid())
    return;
  opening.Opened.wait();
  opening.ModulesLoaded.wait_until(opening.ModulesDue);
}

} // namespace CertificateDatabase

// The engine opens ~/.pki/nssdb for writing with this call, which creates the database files on
// the first secure page. Defined here, it takes the library's place for the whole process (see
// librarytakeover.h) and waits for the library as it is opened ahead of the engine.
extern "C" [[gnu::visibility("default")]] SECStatus NSS_InitReadWrite(const char *) {
  TOpening &opening = OpenedEarly();
  if (!opening.Opened.valid())
    CertificateDatabase::OpenBeforeEngine();
  const SECStatus status = opening.Opened.get();
  // Every secure page waits for this call: past the time limit, they go on without the modules
  // that have not loaded yet.
  if (opening.ModulesLoaded.wait_until(opening.ModulesDue) == std::future_status::timeout)
    SystemModules::ReportNotLoadedInTime();
  RemoveCreatedFolders();
  return status;
}
