// SPDX-License-Identifier: MIT
// The certificate library's headers use a name that Qt's headers define as a macro: they come
// first.
#include <pk11pub.h>
#include <secport.h>

#include "platform/certificates/tokenlogin.h"
#include "platform/certificates/tokenpinrequest.h"

#include <dlfcn.h>

namespace {

bool TokenInfo(PK11SlotInfo *slot, CK_TOKEN_INFO &info) {
  return PK11_GetTokenInfo(slot, &info) == SECSuccess;
}

TTokenPinRequest Request(PK11SlotInfo *slot, PRBool retry) {
  TTokenPinRequest request;
  request.TokenName = QString::fromUtf8(PK11_GetTokenName(slot)).trimmed();
  request.Retry = retry;
  CK_TOKEN_INFO info;
  if (TokenInfo(slot, info)) {
    request.CountLow = info.flags & CKF_USER_PIN_COUNT_LOW;
    request.FinalTry = info.flags & CKF_USER_PIN_FINAL_TRY;
  }
  return request;
}

// A locked token is not asked.
std::optional<QByteArray> AskPerson(PK11SlotInfo *slot, bool retry) {
  CK_TOKEN_INFO info;
  if (TokenInfo(slot, info) && (info.flags & CKF_USER_PIN_LOCKED))
    return std::nullopt;
  return TokenPins::Ask(Request(slot, retry));
}

// The library's question for a token's PIN, asked on one of its threads. The PIN it gets is one the
// token has taken already: the library's own login then finds the token logged in.
char *AskTokenPin(PK11SlotInfo *slot, PRBool retry, void *) {
  std::optional<QByteArray> pin =
      TokenLogin::PinFor(slot, retry, [slot](bool again) { return AskPerson(slot, again); });
  if (!pin)
    return nullptr;
  // The library wipes and frees its copy once it has logged in.
  char *copy = PORT_Strdup(pin->constData());
  pin->fill('\0');
  return copy;
}

} // namespace

// The engine sets its own password function, which answers only through dialogs of the engine's
// that this runtime does not have. Defined here, this takes the library's place for the whole
// process (see librarytakeover.h) and sets the program's function instead.
extern "C" [[gnu::visibility("default")]] void PK11_SetPasswordFunc(PK11PasswordFunc) {
  using TSetter = void (*)(PK11PasswordFunc);
  static const auto librarySetter =
      reinterpret_cast<TSetter>(dlsym(RTLD_NEXT, "PK11_SetPasswordFunc"));
  if (librarySetter)
    librarySetter(AskTokenPin);
}
