// SPDX-License-Identifier: MIT
#include "platform/certificates/systemmodules.h"

#include <QByteArray>

#include <p11-kit/p11-kit.h>
#include <secmod.h>

#include <cstdlib>

namespace {

// A value inside a module specification, quoted as the certificate library reads it.
QByteArray Quoted(QByteArray value) {
  value.replace('\\', "\\\\").replace('"', "\\\"");
  return '"' + value + '"';
}

QByteArray TakeString(char *value) {
  QByteArray result(value);
  std::free(value);
  return result;
}

void LoadModule(const QByteArray &name, const QByteArray &library, const QByteArray &parameters) {
  QByteArray specification = "name=" + Quoted(name) + " library=" + Quoted(library);
  if (!parameters.isEmpty())
    specification += " parameters=" + Quoted(parameters);
  SECMODModule *module = SECMOD_LoadUserModule(specification.data(), nullptr, PR_FALSE);
  if (!module || !module->loaded)
    qWarning("Certificate module %s could not be loaded", library.constData());
  if (module)
    SECMOD_DestroyModule(module);
}

// The trust module as p11-kit registers it, with its options: an administrator may point it at
// other files there. p11-kit keeps it out of its proxy, so it is added on its own.
void LoadTrustModule() {
  CK_FUNCTION_LIST **modules = p11_kit_modules_load(nullptr, 0);
  if (!modules)
    return;
  if (CK_FUNCTION_LIST *trust = p11_kit_module_for_name(modules, "p11-kit-trust")) {
    const QByteArray library = TakeString(p11_kit_module_get_filename(trust));
    const QByteArray options = TakeString(p11_kit_config_option(trust, "x-init-reserved"));
    LoadModule("System Trust", library, options.trimmed());
  }
  p11_kit_modules_release(modules);
}

} // namespace

namespace SystemModules {

void Load() {
  LoadTrustModule();
  LoadModule("System Tokens", P11_KIT_PROXY_MODULE, {});
}

} // namespace SystemModules
