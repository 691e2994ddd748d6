// SPDX-License-Identifier: MIT
#include "platform/certificates/systemmodules.h"

// The certificate library's headers use a name that Qt's headers define as a macro: they come
// before Qt's.
#include <secmod.h>

#include "platform/certificates/moduleregistry.h"
#include "platform/certificates/systemmodulesnotice.h"

#include <QCoreApplication>
#include <QString>

namespace {

constexpr char TrustModule[] = "System Trust";
constexpr char TokensModule[] = "System Tokens";

// A value inside a module specification, quoted as the certificate library reads it.
QByteArray Quoted(QByteArray value) {
  value.replace('\\', "\\\\").replace('"', "\\\"");
  return '"' + value + '"';
}

void LoadModule(const QByteArray &name, const TRegisteredModule &module) {
  QByteArray specification = "name=" + Quoted(name) + " library=" + Quoted(module.Library);
  if (!module.Arguments.isEmpty())
    specification += " parameters=" + Quoted(module.Arguments);
  SECMODModule *loaded = SECMOD_LoadUserModule(specification.data(), nullptr, PR_FALSE);
  if (!loaded || !loaded->loaded)
    qWarning("The certificate module %s could not be loaded", module.Library.constData());
  if (loaded)
    SECMOD_DestroyModule(loaded);
}

} // namespace

namespace SystemModules {

void Load() {
  // Start-up is compared with and without them in one build.
  if (qEnvironmentVariable("QUILLMERE_SYSTEM_CERTIFICATE_MODULES") == QLatin1String("off"))
    return;
  // p11-kit keeps its trust module out of its proxy: it comes on its own, with the settings an
  // administrator may give it.
  if (const auto trust = ModuleRegistry::Find("p11-kit-trust"))
    LoadModule(TrustModule, *trust);
  LoadModule(TokensModule, TRegisteredModule{P11_KIT_PROXY_MODULE, {}});
}

void ReportNotLoadedInTime() {
  // The trust module loads first: when it is there, only the tokens are missing.
  SECMODModule *trust = SECMOD_FindModule(TrustModule);
  const bool tokensOnly = trust != nullptr;
  if (trust)
    SECMOD_DestroyModule(trust);
  QMetaObject::invokeMethod(QCoreApplication::instance(), [tokensOnly] {
    emit TSystemModulesNotice::Instance()->NotLoadedInTime(tokensOnly);
  });
}

} // namespace SystemModules
