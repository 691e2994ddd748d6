// SPDX-License-Identifier: MIT
#include "platform/callbacks/beforedownloadcallback.h"

// Turns the one answer into one of two calls: a target given through Cont runs cont, and the
// default, an empty optional, runs cancel.
IBeforeDownloadCallback::IBeforeDownloadCallback(TCont cont, TCancel cancel)
    : FAnswer(
          [cont = std::move(cont),
           cancel = std::move(cancel)](const std::optional<TTarget> &target) {
            if (target)
              cont(target->DownloadPath, target->ShowDialog);
            else
              cancel();
          },
          std::nullopt) {}

void IBeforeDownloadCallback::Cont(const QString &downloadPath, bool showDialog) const {
  FAnswer.Give(TTarget{downloadPath, showDialog});
}
