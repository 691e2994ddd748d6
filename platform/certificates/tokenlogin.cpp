// SPDX-License-Identifier: MIT
// The certificate library's headers use a name that Qt's headers define as a macro: they come
// first.
#include <pk11pub.h>

#include "platform/certificates/tokenlogin.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

namespace {

// A login under way on one token: the thread that asks the person, and those that wait for it.
struct TLogin {
  TLogin() = default;
  TLogin(const TLogin &) = delete;
  TLogin &operator=(const TLogin &) = delete;
  ~TLogin() {
    if (Pin)
      Pin->fill('\0');
  }

  bool Ended = false;
  // The PIN the token took, kept until the last waiting thread has it.
  std::optional<QByteArray> Pin;
};

std::mutex LoginsMutex;
std::condition_variable LoginEnded;
std::map<PK11SlotInfo *, std::shared_ptr<TLogin>> Logins;

// An empty PIN never goes to the token: it would cost a try.
std::optional<QByteArray> AskForPin(const TokenLogin::TAsk &ask, bool retry) {
  std::optional<QByteArray> pin = ask(retry);
  if (pin && pin->isEmpty())
    return std::nullopt;
  return pin;
}

// Asks until the token takes a PIN or the person gives none; each PIN is tried on the token once.
std::optional<QByteArray> LogIn(PK11SlotInfo *slot, bool retry, const TokenLogin::TAsk &ask) {
  for (;;) {
    std::optional<QByteArray> pin = AskForPin(ask, retry);
    if (!pin)
      return std::nullopt;
    const SECStatus status = PK11_CheckUserPassword(slot, pin->constData());
    if (status == SECSuccess)
      return pin;
    pin->fill('\0');
    // Anything but a wrong PIN (a locked or removed token) is not mended by asking again.
    if (status != SECWouldBlock)
      return std::nullopt;
    retry = true;
  }
}

} // namespace

namespace TokenLogin {

std::optional<QByteArray> PinFor(PK11SlotInfo *slot, bool retry, const TAsk &ask) {
  std::unique_lock lock(LoginsMutex);
  if (const auto running = Logins.find(slot); running != Logins.end()) {
    const std::shared_ptr<TLogin> login = running->second;
    LoginEnded.wait(lock, [&login] { return login->Ended; });
    return login->Pin;
  }
  // Logged in already, the token asks for the PIN of a key that wants it at each use; the
  // library tries that PIN itself.
  if (PK11_IsLoggedIn(slot, nullptr)) {
    lock.unlock();
    return AskForPin(ask, retry);
  }
  const auto login = std::make_shared<TLogin>();
  Logins.emplace(slot, login);
  lock.unlock();
  std::optional<QByteArray> pin = LogIn(slot, retry, ask);
  lock.lock();
  login->Pin = pin;
  login->Ended = true;
  Logins.erase(slot);
  LoginEnded.notify_all();
  return pin;
}

} // namespace TokenLogin
