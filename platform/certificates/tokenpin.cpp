// SPDX-License-Identifier: MIT
#include "platform/certificates/tokenpin.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <future>
#include <utility>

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

namespace {

QPointer<TTokenPinPrompt> &Prompt() {
  static QPointer<TTokenPinPrompt> prompt;
  return prompt;
}

} // namespace

TTokenPinPrompt *TTokenPinPrompt::Instance() {
  // Goes with the application, and with it every request not yet raised.
  if (!Prompt())
    Prompt() = new TTokenPinPrompt(QCoreApplication::instance());
  return Prompt();
}

namespace TokenPins {

std::optional<QByteArray> Ask(const TTokenPinRequest &request) {
  // Without a prompt no one listens; waiting in the application's thread would stop the window
  // that asks.
  TTokenPinPrompt *prompt = Prompt();
  if (!prompt || QThread::currentThread() == prompt->thread())
    return std::nullopt;
  auto answer = std::make_shared<ITokenPinCallback::TAnswer>();
  auto future = answer->Future();
  // Unanswered, the request goes with the last copy of its callback: when no one listens, when the
  // window goes, or with the prompt when the application ends before the request was raised.
  QMetaObject::invokeMethod(prompt, [prompt, request, answer = std::move(answer)]() mutable {
    emit prompt->OnTokenPin(request, ITokenPinCallback(std::move(answer)));
  });
  return future.get();
}

} // namespace TokenPins
