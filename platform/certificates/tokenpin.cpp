// SPDX-License-Identifier: MIT
#include "platform/certificates/tokenpin.h"

#include <QCoreApplication>
#include <QThread>

#include <future>
#include <optional>

#include <dlfcn.h>
#include <pk11pub.h>
#include <secport.h>

class ITokenPinCallback::TAnswer {
public:
  ~TAnswer() { Give(std::nullopt); }

  void Give(std::optional<QByteArray> pin) {
    if (std::exchange(FGiven, true))
      return;
    FPromise.set_value(std::move(pin));
  }

  std::future<std::optional<QByteArray>> Future() { return FPromise.get_future(); }

private:
  std::promise<std::optional<QByteArray>> FPromise;
  bool FGiven = false;
};

ITokenPinCallback::ITokenPinCallback(std::shared_ptr<TAnswer> answer)
    : FAnswer(std::move(answer)) {}

void ITokenPinCallback::Cont(const QString &pin) const { FAnswer->Give(pin.toUtf8()); }

void ITokenPinCallback::Cancel() const { FAnswer->Give(std::nullopt); }

TTokenPinPrompt *TTokenPinPrompt::Instance() {
  // Kept for the whole process: the library may ask until the process ends.
  static TTokenPinPrompt *const prompt = [] {
    auto *made = new TTokenPinPrompt;
    made->moveToThread(QCoreApplication::instance()->thread());
    return made;
  }();
  return prompt;
}

namespace {

TTokenPinRequest Request(PK11SlotInfo *slot, PRBool retry) {
  TTokenPinRequest request;
  request.TokenName = QString::fromUtf8(PK11_GetTokenName(slot)).trimmed();
  request.Retry = retry;
  CK_TOKEN_INFO info;
  if (PK11_GetTokenInfo(slot, &info) == SECSuccess) {
    request.CountLow = info.flags & CKF_USER_PIN_COUNT_LOW;
    request.FinalTry = info.flags & CKF_USER_PIN_FINAL_TRY;
  }
  return request;
}

bool IsLocked(PK11SlotInfo *slot) {
  CK_TOKEN_INFO info;
  return PK11_GetTokenInfo(slot, &info) == SECSuccess && (info.flags & CKF_USER_PIN_LOCKED);
}

// The certificate library's question for a token's PIN, asked on one of its threads. It asks
// again after a wrong PIN until it gets none.
char *AskTokenPin(PK11SlotInfo *slot, PRBool retry, void *) {
  TTokenPinPrompt *prompt = TTokenPinPrompt::Instance();
  if (QThread::currentThread() == prompt->thread() || IsLocked(slot))
    return nullptr;
  auto answer = std::make_shared<ITokenPinCallback::TAnswer>();
  auto future = answer->Future();
  const TTokenPinRequest request = Request(slot, retry);
  QMetaObject::invokeMethod(prompt, [prompt, request, answer = std::move(answer)]() mutable {
    emit prompt->OnTokenPin(request, ITokenPinCallback(std::move(answer)));
  });
  std::optional<QByteArray> pin = future.get();
  if (!pin)
    return nullptr;
  // The library wipes and frees its copy once it has logged in.
  char *copy = PORT_Strdup(pin->constData());
  pin->fill('\0');
  return copy;
}

} // namespace

// The engine sets its own password function, which answers only the engine's own dialogs, and
// this runtime has none. Defined here, it takes the library's place for the whole process.
extern "C" void PK11_SetPasswordFunc(PK11PasswordFunc) {
  using TSetter = void (*)(PK11PasswordFunc);
  static const auto librarySetter =
      reinterpret_cast<TSetter>(dlsym(RTLD_NEXT, "PK11_SetPasswordFunc"));
  if (librarySetter)
    librarySetter(AskTokenPin);
}
