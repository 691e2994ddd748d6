// SPDX-License-Identifier: MIT
#pragma once

#include "platform/callbacks/oneanswer.h"

#include <QString>

#include <optional>

// Decides where a requested download goes. The browser holds it for the event only: a download
// that is not continued during the event is cancelled.
class IBeforeDownloadCallback {
public:
  using TCont = std::function<void(const QString &downloadPath, bool showDialog)>;
  using TCancel = std::function<void()>;

  IBeforeDownloadCallback(TCont cont, TCancel cancel);

  // Continues the download to downloadPath. With showDialog, the browser's OnFileDialog event
  // then proposes that path to the person; the download goes where they choose, or is cancelled.
  void Cont(const QString &downloadPath, bool showDialog) const;

private:
  struct TTarget {
    QString DownloadPath;
    bool ShowDialog;
  };

  // None: the download is cancelled.
  TOneAnswer<std::optional<TTarget>> FAnswer;
};
