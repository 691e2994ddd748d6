// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// Watches the event loop of the thread that creates it. A timer there counts the loop's turns; a
// thread of its own ends the test process with a message when the timer has not fired for
// limitMs, so that a frozen loop fails the test where it would otherwise hang it.
class LoopWatchdog {
public:
  explicit LoopWatchdog(int limitMs = 15000);
  ~LoopWatchdog();

  // How often the timer has fired since the watchdog was made, every 10 ms while the loop turns.
  int Turns() const { return FTurns; }

private:
  void Watch(int limitMs);

  QTimer FTimer;
  std::atomic<int> FTurns{0};
  std::mutex FMutex;
  std::condition_variable FStop;
  bool FStopping = false;
  std::thread FWatcher;
};
