// SPDX-License-Identifier: MIT
#include "window/mainform.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "window/controls/action.h"
#include "window/controls/statusbar.h"

void TMainForm::BindDomHook() {
  connect(actDom, &QAction::triggered, this, &TMainForm::actDomExecute);
  connect(crm, &TBrowserControl::OnProcessMessageReceived, this,
          &TMainForm::crmProcessMessageReceived);
}

void TMainForm::actDomExecute() {
  if (!crm->Browser())
    return;
  crm->Browser()->SendProcessMessage(PID_RENDERER,
                                     TProcessMessage::New(QStringLiteral("visitdom")));
}

void TMainForm::crmProcessMessageReceived(IBrowser *, TProcessId, IProcessMessage *message) {
  if (message->GetName() == QStringLiteral("mouseover"))
    StatusBar->SetSimpleText(message->GetArgumentList()->GetString(0));
}
