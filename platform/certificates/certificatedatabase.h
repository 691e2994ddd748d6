// SPDX-License-Identifier: MIT
#pragma once

// The engine's certificate library keeps its database in memory: nothing is written to the home
// folder. A database the person already has in ~/.pki/nssdb is read, never created or changed.
namespace CertificateDatabase {

// Notes which of the engine's folders in the home folder exist before the engine can create them,
// so that the ones it creates are taken away again. Call it before the engine starts.
void NoteHomeBeforeStart();

} // namespace CertificateDatabase
