// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <utility>

// One question, answered once. Copies share the question; the first answer goes out and later ones
// are dropped. When the last copy goes unanswered, the question gets its default answer, so that
// nothing is ever left waiting for one.
template <typename TAnswer> class TOneAnswer {
public:
  // Carries an answer out; it runs once at the most.
  using TGive = std::function<void(const TAnswer &answer)>;

  TOneAnswer(TGive give, TAnswer defaultAnswer)
      : FQuestion(std::make_shared<TQuestion>(std::move(give), std::move(defaultAnswer))) {}

  void Give(const TAnswer &answer) const { FQuestion->Give(answer); }

private:
  class TQuestion {
  public:
    TQuestion(TGive give, TAnswer defaultAnswer)
        : FGive(std::move(give)), FDefaultAnswer(std::move(defaultAnswer)) {}
    TQuestion(const TQuestion &) = delete;
    TQuestion &operator=(const TQuestion &) = delete;
    ~TQuestion() { Give(FDefaultAnswer); }

    void Give(const TAnswer &answer) {
      if (!FGive)
        return;
      // Taken before it runs: an answer given meanwhile, or the default, is dropped.
      const TGive give = std::exchange(FGive, nullptr);
      give(answer);
    }

  private:
    TGive FGive;
    TAnswer FDefaultAnswer;
  };

  std::shared_ptr<TQuestion> FQuestion;
};
