// SPDX-License-Identifier: MIT
#include "window/certificates/systemcertificates.h"

#include "platform/certificates/systemmodules.h"
#include "platform/certificates/systemmodulesnotice.h"
#include "window/controls/statusbar.h"

TSystemCertificates::TSystemCertificates(TStatusBar *statusBar) : FStatusBar(statusBar) {
  connect(TSystemModulesNotice::Instance(), &TSystemModulesNotice::NotLoadedInTime, this,
          &TSystemCertificates::NotLoadedInTime);
}

void TSystemCertificates::NotLoadedInTime(bool tokensOnly) {
  const qint64 seconds = SystemModules::LoadTimeLimit.count();
  FStatusBar->SetSimpleText(
      tokensOnly
          ? QStringLiteral("The company's certificates on smart cards could not be loaded within "
                           "%1 s: secure pages go on without them.")
                .arg(seconds)
          : QStringLiteral("The company's certificates could not be loaded within %1 s: secure "
                           "pages go on without the company's authority and smart cards.")
                .arg(seconds));
}
