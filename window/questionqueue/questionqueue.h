// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

// Questions put to the person for callers that wait for the answer. A question asked again while
// it waits is not asked twice: its callers share the one answer. Questions asked one at a time wait
// their turn, in the order they came; the others are asked at once.
template <typename TKey, typename TQuestion, typename TCallback> class TQuestionQueue {
public:
  enum class TTurns { OneAtATime, AllAtOnce };
  // Asks question, which may keep what asks it; the answer comes back through Answer(key, ...).
  using TAsk = std::function<void(const TKey &key, TQuestion &question)>;
  using TAnswer = std::function<void(const TCallback &callback)>;

  TQuestionQueue(TTurns turns, TAsk ask) : FTurns(turns), FAsk(std::move(ask)) {}

  // callback waits for the answer to the question key; question says what to ask when it is new.
  void Add(const TKey &key, const TQuestion &question, const TCallback &callback);
  // The question key leaves the queue: answer gets each of its callbacks, in the order they came,
  // and the next question's turn comes. Nothing when key is not waiting.
  void Answer(const TKey &key, const TAnswer &answer);
  // Every question leaves unanswered, its callbacks with it; takeDown gets each question, to take
  // down what asks it.
  void Clear(const std::function<void(TQuestion &question)> &takeDown);

private:
  struct TWaiting {
    TKey Key;
    TQuestion Question;
    std::vector<TCallback> Callbacks;
    bool Asked = false;
  };

  typename std::vector<TWaiting>::iterator Find(const TKey &key);
  // Asks the question whose turn has come, unless it is asked already.
  void AskInTurn();

  TTurns FTurns;
  TAsk FAsk;
  // In the order they came; one at a time, the first is being asked.
  std::vector<TWaiting> FWaiting;
};

template <typename TKey, typename TQuestion, typename TCallback>
void TQuestionQueue<TKey, TQuestion, TCallback>::Add(const TKey &key, const TQuestion &question,
                                                     const TCallback &callback) {
  if (const auto waiting = Find(key); waiting != FWaiting.end()) {
    waiting->Callbacks.push_back(callback);
    return;
  }
  FWaiting.push_back({key, question, {callback}});
  AskInTurn();
}

template <typename TKey, typename TQuestion, typename TCallback>
void TQuestionQueue<TKey, TQuestion, TCallback>::Answer(const TKey &key, const TAnswer &answer) {
  const auto waiting = Find(key);
  if (waiting == FWaiting.end())
    return;
  // Out of the queue before its callers hear: an answer may bring a question of its own.
  const TWaiting answered = std::move(*waiting);
  FWaiting.erase(waiting);
  for (const TCallback &callback : answered.Callbacks)
    answer(callback);
  AskInTurn();
}

template <typename TKey, typename TQuestion, typename TCallback>
void TQuestionQueue<TKey, TQuestion, TCallback>::Clear(
    const std::function<void(TQuestion &question)> &takeDown) {
  for (TWaiting &waiting : std::exchange(FWaiting, {}))
    takeDown(waiting.Question);
}

template <typename TKey, typename TQuestion, typename TCallback>
void TQuestionQueue<TKey, TQuestion, TCallback>::AskInTurn() {
  // Asked at once, every question but the newest has been asked.
  const auto next = FTurns == TTurns::OneAtATime || FWaiting.empty() ? FWaiting.begin()
                                                                     : std::prev(FWaiting.end());
  if (next == FWaiting.end() || next->Asked)
    return;
  next->Asked = true;
  FAsk(next->Key, next->Question);
}

template <typename TKey, typename TQuestion, typename TCallback>
typename std::vector<typename TQuestionQueue<TKey, TQuestion, TCallback>::TWaiting>::iterator
TQuestionQueue<TKey, TQuestion, TCallback>::Find(const TKey &key) {
  return std::find_if(FWaiting.begin(), FWaiting.end(),
                      [&key](const TWaiting &waiting) { return waiting.Key == key; });
}
