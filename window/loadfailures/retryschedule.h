// SPDX-License-Identifier: MIT
#pragma once

// When to try a failed load again: after 2, 4, 8 ... seconds, at most a minute, each delay
// spread by up to a tenth either way so that many desktops that lost the service together do not
// come back in the same second.
class TRetrySchedule {
public:
  static constexpr int FirstDelayMs = 2000;
  static constexpr int LongestDelayMs = 60000;

  // The delay before the next attempt; each call counts one attempt.
  int NextDelayMs();
  // The load succeeded, or another one began: the next failure starts from the first delay.
  void Reset() { FAttempts = 0; }

private:
  int FAttempts = 0;
};
