// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

// Decides where a requested download goes. A download that is not continued during the event
// is cancelled.
class IBeforeDownloadCallback {
public:
  using TCont = std::function<void(const QString &downloadPath, bool showDialog)>;

  explicit IBeforeDownloadCallback(TCont cont) : FCont(std::move(cont)) {}

  // Continues the download to downloadPath. With showDialog, the browser's OnFileDialog event
  // then proposes that path to the person; the download goes where they choose, or is cancelled.
  void Cont(const QString &downloadPath, bool showDialog) const { FCont(downloadPath, showDialog); }

private:
  TCont FCont;
};
