// SPDX-License-Identifier: MIT
// p11-kit's PKCS #11 declarations and the certificate library's clash: this file includes only
// p11-kit's.
#include "platform/certificates/moduleregistry.h"

#include <p11-kit/p11-kit.h>

#include <cstdlib>

namespace {

QByteArray TakeString(char *value) {
  QByteArray result(value);
  std::free(value);
  return result;
}

} // namespace

namespace ModuleRegistry {

std::optional<TRegisteredModule> Find(const char *name) {
  // Loaded to read their settings, not started.
  CK_FUNCTION_LIST **modules = p11_kit_modules_load(nullptr, 0);
  if (!modules)
    return std::nullopt;
  std::optional<TRegisteredModule> found;
  if (CK_FUNCTION_LIST *module = p11_kit_module_for_name(modules, name))
    found =
        TRegisteredModule{TakeString(p11_kit_module_get_filename(module)),
                          TakeString(p11_kit_config_option(module, "x-init-reserved")).trimmed()};
  p11_kit_modules_release(modules);
  return found;
}

} // namespace ModuleRegistry
