// SPDX-License-Identifier: MIT
#pragma once

#include "platform/devtools/automationshim.h"

class TContextDownloads;

// Answers Browser.setDownloadBehavior for the runtime's one browser context itself: the
// runtime's own download handling of its pages does the work, and their download events reach
// the client as the browser's. A command for another context's id goes to the runtime, which
// answers it as it does.
class TDownloadBehaviorShim : public TAutomationShim {
public:
  explicit TDownloadBehaviorShim(IShimHost &host) : FHost(host) {}
  ~TDownloadBehaviorShim() override;

  bool TakeCommand(const QJsonObject &command) override;
  void SeeEvent(const QJsonObject &) override {}

private:
  void SetDownloadBehavior(const QJsonObject &command);

  IShimHost &FHost;
  TContextDownloads *FDownloads = nullptr;
  bool FDownloadEvents = false;
};
