// SPDX-License-Identifier: MIT
#include "window/mainform.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "window/controls/statusbar.h"
#include "window/processend/processendpage.h"

void TMainForm::BindProcessEnd() {
  connect(crm, &TBrowserControl::OnRenderProcessTerminated, this,
          &TMainForm::crmRenderProcessTerminated);
  // After the handler above, which leaves the loading state.
  connect(crm, &TBrowserControl::OnRenderProcessTerminated, this,
          &TMainForm::NavigationStateChange);
  connect(debug, &TBrowserControl::OnRenderProcessTerminated, this,
          &TMainForm::debugRenderProcessTerminated);
}

// The address box and the caption keep the page's address and title, so reload reloads it.
void TMainForm::crmRenderProcessTerminated(IBrowser *browser, TTerminationStatus status) {
  if (!IsMainBrowser(browser))
    return;
  FLoading = false;
  ShowProcessEnd(crm,
                 {QStringLiteral("The page's process"), status, browser->GetMainFrame()->GetUrl(),
                  QStringLiteral("reload brings the page back")});
}

void TMainForm::debugRenderProcessTerminated(IBrowser *browser, TTerminationStatus status) {
  // The next showing of the pane loads DevTools anew.
  FDevToolLoaded = false;
  ShowProcessEnd(debug, {QStringLiteral("The DevTools pane's process"), status,
                         browser->GetMainFrame()->GetUrl(),
                         QStringLiteral("hiding and showing the pane (F12) brings it back")});
}

void TMainForm::ShowProcessEnd(TBrowserControl *control, const TProcessEnd &end) {
  control->ShowProgramPage(ProcessEndPage(end));
  StatusBar->SetSimpleText(ProcessEndStatusText(end));
}
