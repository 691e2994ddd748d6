// SPDX-License-Identifier: MIT
#pragma once

#include "platform/certificates/tokenpin.h"
#include "window/questionqueue/questionqueue.h"

#include <QObject>

// A smart card's or other token's PIN, asked when the engine needs a key on it: one token at a
// time, in the order they asked. A token asked again while it waits gets the same answer.
class TTokenPins : public QObject {
  Q_OBJECT
public:
  explicit TTokenPins(QWidget *window);

private:
  // Per token name.
  using TQuestions = TQuestionQueue<QString, TTokenPinRequest, ITokenPinCallback>;

  void TokenPin(const TTokenPinRequest &request, const ITokenPinCallback &callback);
  void AskTokenPin(const TTokenPinRequest &request);

  QWidget *FWindow;
  TQuestions FQuestions;
};
