#include "window/main.h"

#include "platform/browser.h"
#include "platform/browsercontrol.h"
#include "window/action.h"
#include "window/statusbar.h"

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

void TMainForm::crmProcessMessageReceived(IBrowser *, TProcessId, IProcessMessage *message,
                                          bool &result) {
  if (message->GetName() == QStringLiteral("mouseover")) {
    StatusBar->SetSimpleText(message->GetArgumentList()->GetString(0));
    result = true;
  } else {
    result = false;
  }
}
