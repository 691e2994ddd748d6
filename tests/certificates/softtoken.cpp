// SPDX-License-Identifier: MIT
#include "tests/certificates/softtoken.h"

#include "tests/certificates/commands.h"
#include "tests/certificates/systemstore.h"

#include <QDir>

#include <dlfcn.h>

namespace {

// Used only to import the certificate in Make. Register names another library, the tests' own
// module, so this one is not what p11-kit is told about.
constexpr char Module[] = "/usr/lib/softhsm/libsofthsm2.so";

} // namespace

namespace SoftToken {

// Make depends on this: the tools it starts inherit SOFTHSM2_CONF and so put the token under
// folder. The tokens folder is made here, before the configuration names it.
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
  // The order matters, and the first failure ends the chain: the token must exist, then an empty
  // database, then the module in that database. Only then can pk12util find the token by its label
  // (-h) and put the key on it, with "test" opening the file and the PIN opening the token.
  return Commands::Run(QStringLiteral("softhsm2-util"), {"--init-token", "--free", "--label", Label,
                                                         "--pin", Pin, "--so-pin", "271828"}) &&
         Commands::Run(QStringLiteral("certutil"), {"-N", "-d", database, "--empty-password"}) &&
         Commands::Run(QStringLiteral("modutil"),
                       {"-dbdir", database, "-add", "SoftHSM2", "-libfile", Module, "-force"}) &&
         Commands::Run(QStringLiteral("pk12util"),
                       {"-i", pkcs12, "-d", database, "-h", Label, "-W", "test", "-K", Pin}) &&
         Register();
}

bool Register() {
  return SystemStore::RegisterModule(QStringLiteral("softhsm2"),
                                     QStringLiteral(QUILLMERE_TEST_MODULE));
}

void HoldStartUntil(const QString &release) {
  qputenv("QUILLMERE_TEST_MODULE_HOLD", release.toLocal8Bit());
}

int WrongPins() {
  // The module as the certificate library loaded it; not loaded again here.
  void *module = dlopen(QUILLMERE_TEST_MODULE, RTLD_NOW | RTLD_NOLOAD);
  if (!module)
    return -1;
  // A loaded module without this function also gives -1, the same as one that is not loaded.
  const auto wrongPins = reinterpret_cast<int (*)()>(dlsym(module, "QuillmereTestWrongPins"));
  const int count = wrongPins ? wrongPins() : -1;
  // Gives back only the reference that dlopen took above; the library stays loaded for its other
  // users.
  dlclose(module);
  return count;
}

} // namespace SoftToken
