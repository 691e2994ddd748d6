// SPDX-License-Identifier: MIT
#pragma once

#include "tests/certificates/testauthority.h"

#include <QString>

// The system's trust store and p11-kit's module registrations, inside the mount namespace of its
// own that inowntruststore.sh runs the test in.
namespace SystemStore {

// Makes authority and installs it as an administrator does: a file in
// /usr/local/share/ca-certificates, then update-ca-certificates. False, with a warning, outside the
// test's own store or when a step failed.
bool InstallAuthority(const TestAuthority &authority);
// Registers the module library with p11-kit under name, as a package does; false, with a warning,
// outside the test's own registrations.
bool RegisterModule(const QString &name, const QString &library);

} // namespace SystemStore
