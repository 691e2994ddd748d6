// SPDX-License-Identifier: MIT
#include "platform/callbacks/filedialogcallback.h"

class IFileDialogCallback::TQuestion {
public:
  explicit TQuestion(TAnswer answer) : FAnswer(std::move(answer)) {}
  TQuestion(const TQuestion &) = delete;
  TQuestion &operator=(const TQuestion &) = delete;
  ~TQuestion() { Answer(QString()); }

  void Answer(const QString &filePath) {
    if (!FAnswer)
      return;
    const TAnswer answer = std::exchange(FAnswer, nullptr);
    answer(filePath);
  }

private:
  TAnswer FAnswer;
};

IFileDialogCallback::IFileDialogCallback(TAnswer answer)
    : FQuestion(std::make_shared<TQuestion>(std::move(answer))) {}

void IFileDialogCallback::Cont(const QString &filePath) const { FQuestion->Answer(filePath); }

void IFileDialogCallback::Cancel() const { FQuestion->Answer(QString()); }
