// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A smart card of the test's own: a SoftHSM2 token in a folder of the test's, registered with
// p11-kit in the test's own registrations (see SystemStore), holding one client certificate and
// its key behind a PIN.
namespace SoftToken {

constexpr char Label[] = "Quillmere test card";
constexpr char Pin[] = "4711";

// Points SoftHSM2 at folder for its tokens. Call it before the engine starts.
void Configure(const QString &folder);
// Registers the card's module as a package does: SoftHSM2's behind the tests' own
// (testmodule.cpp), which counts wrong PINs. False, with a warning, when it could not.
bool Register();
// Makes the token, puts the client certificate with its key (a PKCS #12 file under the password
// "test") on it and registers its module; false, with a warning, when a step failed.
bool Make(const QString &folder, const QString &pkcs12);
// Makes the module hang as it starts until the file release exists. Call it before the engine
// starts.
void HoldStartUntil(const QString &release);
// How many wrong PINs the card was given in this process; -1 while its module is not loaded.
int WrongPins();

} // namespace SoftToken
