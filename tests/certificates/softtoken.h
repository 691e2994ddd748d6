// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A smart card of the test's own: a SoftHSM2 token in a folder of the test's, registered with
// p11-kit through a module file in the test's home folder, holding one client certificate and its
// key behind a PIN.
namespace SoftToken {

constexpr char Label[] = "Quillmere test card";
constexpr char Pin[] = "4711";

// Points SoftHSM2 at folder for its tokens and registers its module in home. Call it before the
// engine starts.
void Register(const QString &folder, const QString &home);
// Makes the token and puts the client certificate with its key (a PKCS #12 file under the
// password "test") on it; false, with a warning, when a tool failed.
bool Make(const QString &folder, const QString &pkcs12);
// What Register puts in the home folder.
QString ModuleEntry();

} // namespace SoftToken
