// SPDX-License-Identifier: MIT
#pragma once

// How a render process ended, when it did not end normally.
enum TTerminationStatus {
  TS_ABNORMAL_TERMINATION, // it exited with a non-zero code
  TS_PROCESS_WAS_KILLED,   // a signal from outside ended it
  TS_PROCESS_CRASHED,      // a fault of its own ended it
  TS_PROCESS_OOM,          // the kernel's out-of-memory killer ended it
};
