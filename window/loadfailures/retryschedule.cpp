// SPDX-License-Identifier: MIT
#include "window/loadfailures/retryschedule.h"

#include <QRandomGenerator>

#include <algorithm>

int TRetrySchedule::NextDelayMs() {
  const int doublings = std::min(FAttempts, 5); // 2 s * 2^5 passes the longest delay
  ++FAttempts;
  const int delay = std::min(FirstDelayMs << doublings, LongestDelayMs);
  const int spread = delay / 10;
  return delay + QRandomGenerator::global()->bounded(-spread, spread + 1);
}
