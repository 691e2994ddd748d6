// SPDX-License-Identifier: MIT
#pragma once

// The system's certificate modules, registered with p11-kit, added to the engine's certificate
// library in memory: the trust module (the authorities the system trusts, Debian's
// ca-certificates with those added by update-ca-certificates) and the proxy of every token module
// (smart cards and other PKCS#11 tokens).
namespace SystemModules {

// Call it once the certificate library is initialised. With
// QUILLMERE_SYSTEM_CERTIFICATE_MODULES=off in the environment it loads nothing.
void Load();

} // namespace SystemModules
