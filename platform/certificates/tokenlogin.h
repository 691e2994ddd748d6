// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

struct PK11SlotInfoStr;

// One login per token for the certificate library's threads that need its PIN at the same time.
// The first asks the person and tries each PIN on the token itself; the others wait for that login
// instead of trying the PIN each, so that a wrong PIN costs the token one try, not one per request.
namespace TokenLogin {

// Asks the person for the PIN (retry: the one given before was wrong); none when they cancelled,
// could not be asked, or the token is locked.
using TAsk = std::function<std::optional<QByteArray>(bool retry)>;

// The answer to the library's question for the PIN of slot's token, asked on one of its threads:
// a PIN the token has taken, so that the library's own login finds the token logged in, or none.
// A wrong PIN asks again, until the token takes one or the person gives none.
std::optional<QByteArray> PinFor(PK11SlotInfoStr *slot, bool retry, const TAsk &ask);

} // namespace TokenLogin
