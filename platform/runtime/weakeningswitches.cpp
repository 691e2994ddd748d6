// SPDX-License-Identifier: MIT
#include "platform/runtime/weakeningswitches.h"

#include "platform/runtime/chromiumflags.h"

namespace WeakeningSwitches {

QList<QByteArray> Drop(TChromiumFlags &flags) {
  QList<QByteArray> dropped;
  for (const char *name :
       {"ignore-certificate-errors", "auth-server-whitelist", "auth-negotiate-delegate-whitelist",
        "disable-web-security", "allow-running-insecure-content"})
    dropped += flags.Remove(name);
  return dropped;
}

} // namespace WeakeningSwitches
