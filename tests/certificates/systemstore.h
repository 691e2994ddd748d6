// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The system's trust store and p11-kit's module registrations, inside the mount namespace of its
// own that inowntruststore.sh runs the test in.
namespace SystemStore {

// Whether this process runs there (with a warning when not); the other functions change the
// machine's own store otherwise.
bool IsTheTestsOwn();
// Installs authority (PEM) as an administrator does: a file in /usr/local/share/ca-certificates,
// then update-ca-certificates. False, with a warning, when that failed.
bool InstallAuthority(const QString &authority);
// Registers the module library with p11-kit under name, as a package does.
bool RegisterModule(const QString &name, const QString &library);

} // namespace SystemStore
