// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>

class TChromiumFlags;

// The runtime's switches that weaken what it checks: --ignore-certificate-errors (and its
// -spki-list form) accepts certificates it would refuse, --auth-server-whitelist gives hosts the
// person's Kerberos ticket and --auth-negotiate-delegate-whitelist lets them act as the person,
// --disable-web-security and --allow-running-insecure-content let pages reach what they may not.
namespace WeakeningSwitches {

// Takes them out of flags, from wherever the runtime would read them, and answers them as it
// would have read them.
QList<QByteArray> Drop(TChromiumFlags &flags);

} // namespace WeakeningSwitches
