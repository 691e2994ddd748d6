// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QStringList>

// A home folder of the test's own for the program, with the trust store that the test points the
// system's trust module at, in place of the machine's: p11-kit reads the person's module settings
// from the home folder, and the module reads the authorities in the file those settings name.
namespace TestHome {

// Makes the folder and makes it the process's home. Call it before the engine starts.
void Enter(const QString &home, const QString &trustedAuthorities);
// Every file and folder under home, relative to it, sorted.
QStringList Entries(const QString &home);
// What Enter puts in the home folder.
QStringList OwnEntries();

} // namespace TestHome
