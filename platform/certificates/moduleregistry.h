// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <optional>

// A PKCS #11 module as the system registers it with p11-kit.
struct TRegisteredModule {
  QByteArray Library;   // the file to load
  QByteArray Arguments; // what the module is given when it starts, if anything
};

namespace ModuleRegistry {

// The module registered under name (its file's name without ".module"), with the person's and the
// system's settings for it, if it is registered and enabled for this program.
std::optional<TRegisteredModule> Find(const char *name);

} // namespace ModuleRegistry
