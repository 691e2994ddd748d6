// SPDX-License-Identifier: MIT
#pragma once

// How the program takes over two of the engine's calls into its certificate library (NSS), and
// what would break that.
//
// The engine's library calls NSS_InitReadWrite, which creates ~/.pki/nssdb and opens it for
// writing, and PK11_SetPasswordFunc, which sets a PIN question that only dialogs of the engine's,
// absent from this runtime, could answer. Both are undefined symbols of that library: the dynamic
// linker binds each call to the first definition in the process's global scope, and that scope
// begins with the executable. The executable defines both (certificatedatabase.cpp keeps the
// database in memory, passwordfunction.cpp sets the program's PIN dialog and reaches the library's
// own setter through dlsym(RTLD_NEXT)), so the engine's calls land there.
//
// That holds only while the executable's dynamic symbol table lists the two definitions, which no
// call inside the program needs. The link step exports them by name (platform/CMakeLists.txt) and
// they are defined with default visibility, so that stripping, link-time optimisation and
// -fvisibility=hidden keep them. What would break it:
// - linking without that export (another build system or linker), or the definitions moved into a
//   library of their own that loads after NSS;
// - an engine library bound to its own symbols (-Bsymbolic), built with NSS inside it, or reaching
//   NSS through dlopen and dlsym on the library's handle;
// - an engine that does the same work through other functions (NSS_Initialize, another way to set
//   its PIN question).
// Start-up checks the first kind (Faults below) and ends the program before the engine starts. The
// others show as files in the home folder, which the tests and scripts/test-package.sh look for.
// An LD_PRELOAD library cannot take the calls from the program: the executable comes first.

#include <QString>

#include <functional>

namespace LibraryTakeover {

// What the process binds a function's name to, as the dynamic linker binds the engine's calls;
// null when nothing defines it.
using TResolver = std::function<void *(const char *name)>;

// The process's global scope: dlsym(RTLD_DEFAULT, name).
void *ProcessResolver(const char *name);

// Empty while resolve answers the program's own definition of each function it takes over; else
// names each that it does not, what answers instead and what the engine would do then.
QString Faults(const TResolver &resolve = ProcessResolver);

} // namespace LibraryTakeover
