// SPDX-License-Identifier: MIT
#include "platform/certificates/tokenpin.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <future>
#include <utility>

ITokenPinCallback::ITokenPinCallback(TAnswer answer) : FAnswer(std::move(answer), std::nullopt) {}

void ITokenPinCallback::Cont(const QString &pin) const { FAnswer.Give(pin.toUtf8()); }

void ITokenPinCallback::Cancel() const { FAnswer.Give(std::nullopt); }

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
  auto promise = std::make_shared<std::promise<std::optional<QByteArray>>>();
  auto future = promise->get_future();
  // Unanswered, the request goes with the last copy of its callback: when no one listens, when the
  // window goes, or with the prompt when the application ends before the request was raised. This
  // thread keeps no copy.
  QMetaObject::invokeMethod(
      prompt, [prompt, request,
               callback = ITokenPinCallback([promise](const std::optional<QByteArray> &pin) {
                 promise->set_value(pin);
               })] { emit prompt->OnTokenPin(request, callback); });
  return future.get();
}

} // namespace TokenPins
