// SPDX-License-Identifier: MIT
#include "tests/support/loopwatchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

LoopWatchdog::LoopWatchdog(int limitMs) {
  QObject::connect(&FTimer, &QTimer::timeout, &FTimer, [this] { ++FTurns; });
  FTimer.start(10);
  FWatcher = std::thread([this, limitMs] { Watch(limitMs); });
}

LoopWatchdog::~LoopWatchdog() {
  {
    const std::lock_guard<std::mutex> lock(FMutex);
    FStopping = true;
  }
  FStop.notify_one();
  FWatcher.join();
}

void LoopWatchdog::Watch(int limitMs) {
  std::unique_lock<std::mutex> lock(FMutex);
  for (int seen = FTurns;; seen = FTurns) {
    if (FStop.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return FStopping; }))
      return;
    if (FTurns == seen) {
      std::fprintf(stderr, "FAIL: the event loop has not turned for %d ms\n", limitMs);
      std::abort();
    }
  }
}
