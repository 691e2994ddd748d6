// SPDX-License-Identifier: MIT
#pragma once

#include "platform/devtools/automationshim.h"

#include <QSet>
#include <QString>

// Gives the script worlds that the client makes in pages what its scripts need of a current
// browser (Element.checkVisibility), before the client hears of each world, so before anything
// it runs there. The page's own world stays as the runtime has it.
class TClientWorldShim : public TAutomationShim {
public:
  explicit TClientWorldShim(IShimHost &host) : FHost(host) {}

  bool TakeCommand(const QJsonObject &command) override;
  void SeeEvent(const QJsonObject &event) override;

private:
  IShimHost &FHost;
  // The names of the isolated worlds that the client made in pages.
  QSet<QString> FClientWorlds;
};
