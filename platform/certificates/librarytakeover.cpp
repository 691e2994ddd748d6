// SPDX-License-Identifier: MIT
// The certificate library's headers use a name that Qt's headers define as a macro: they come
// first.
#include <nss.h>
#include <pk11pub.h>

#include "platform/certificates/librarytakeover.h"

#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>

namespace {

struct TTakenOver {
  const char *Name;
  void *Own;
  const char *Otherwise; // what the engine does when its call reaches another definition
};

// The executable or library that holds address.
QString ObjectOf(void *address) {
  Dl_info info;
  if (!dladdr(address, &info) || !info.dli_fname)
    return QStringLiteral("an unknown object");
  return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
}

// Whether address lies in the executable or library that holds this code.
bool InThisObject(void *address) {
  Dl_info own;
  Dl_info other;
  return dladdr(reinterpret_cast<void *>(&LibraryTakeover::Faults), &own) &&
         dladdr(address, &other) && own.dli_fbase == other.dli_fbase;
}

} // namespace

namespace LibraryTakeover {

void *ProcessResolver(const char *name) { return dlsym(RTLD_DEFAULT, name); }

QString Faults(const TResolver &resolve) {
  const TTakenOver takenOver[] = {
      {"NSS_InitReadWrite", reinterpret_cast<void *>(&NSS_InitReadWrite),
       "the engine would create its certificate database in the home folder (~/.pki/nssdb) and "
       "write to it"},
      {"PK11_SetPasswordFunc", reinterpret_cast<void *>(&PK11_SetPasswordFunc),
       "smart cards and other tokens would never be asked for their PIN"},
  };
  QStringList faults;
  for (const TTakenOver &function : takenOver) {
    void *const resolved = resolve(function.Name);
    QString fault;
    if (!resolved)
      fault = QStringLiteral("nothing in the process defines %1").arg(function.Name);
    else if (resolved != function.Own || !InThisObject(resolved))
      fault = QStringLiteral("the process binds %1 to %2, not to the program's own")
                  .arg(function.Name, ObjectOf(resolved));
    if (!fault.isEmpty())
      faults << fault + QStringLiteral(": ") + QLatin1String(function.Otherwise);
  }
  if (faults.isEmpty())
    return {};
  return QStringLiteral("The program cannot take over the engine's calls into its certificate "
                        "library: %1. The executable must export these functions to the dynamic "
                        "linker")
      .arg(faults.join(QStringLiteral("; ")));
}

} // namespace LibraryTakeover
