// SPDX-License-Identifier: MIT
#pragma once

// The engine's certificate library keeps its database in memory: nothing is written to the home
// folder. A database the person already has in ~/.pki/nssdb is read, never created or changed.
namespace CertificateDatabase {

// Opens the library with the system's modules on a thread of its own, so that the engine, which
// opens it on the way to the first secure page, finds it ready instead of waiting for the
// modules. The engine waits for them until SystemModules::LoadTimeLimit after this call at the
// most, and goes on without those still loading then. Notes which of the engine's folders in the
// home folder exist, so that the ones it creates are taken away again. Call it before the engine
// starts.
void OpenBeforeEngine();

// Waits for the opening above to end, the modules until they are due. Call it before the process
// ends: a module may be starting the libraries it uses on that thread, and the process's exit
// handlers would take them down under it. A module that takes longer does not keep the program
// from ending.
void WaitForOpening();

} // namespace CertificateDatabase
