// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

// The system's certificate modules, registered with p11-kit, added to the engine's certificate
// library in memory: the trust module (the authorities the system trusts, Debian's
// ca-certificates with those added by update-ca-certificates) and the proxy of every token module
// (smart cards and other PKCS#11 tokens).
namespace SystemModules {

// How long secure pages wait for the modules to load. A token's driver that hangs as it starts
// would otherwise hold every secure page; the modules load in well under a second.
constexpr std::chrono::seconds LoadTimeLimit{5};

// Call it once the certificate library is initialised. With
// QUILLMERE_SYSTEM_CERTIFICATE_MODULES=off in the environment it loads nothing.
void Load();

// The modules did not all load within the time limit: TSystemModulesNotice says which are
// missing, in the application's thread. A module that loads later is used from then on.
void ReportNotLoadedInTime();

} // namespace SystemModules
