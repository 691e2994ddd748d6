// SPDX-License-Identifier: MIT
#include "window/processend/processendwatch.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "window/controls/statusbar.h"
#include "window/processend/processendpage.h"

TProcessEndWatch::TProcessEndWatch(TBrowserControl *crm, TBrowserControl *debug,
                                   TStatusBar *statusBar)
    : FCrm(crm), FDebug(debug), FStatusBar(statusBar) {
  connect(crm, &TBrowserControl::OnRenderProcessTerminated, this,
          &TProcessEndWatch::crmRenderProcessTerminated);
  connect(debug, &TBrowserControl::OnRenderProcessTerminated, this,
          &TProcessEndWatch::debugRenderProcessTerminated);
}

// The address box and the caption keep the page's address and title, so reload reloads it.
void TProcessEndWatch::crmRenderProcessTerminated(IBrowser *browser, TTerminationStatus status) {
  if (!FCrm->ShowsBrowser(browser))
    return;
  ShowProcessEnd(FCrm,
                 {QStringLiteral("The page's process"), status, browser->GetMainFrame()->GetUrl(),
                  QStringLiteral("reload brings the page back")});
  emit PageProcessEnded();
}

void TProcessEndWatch::debugRenderProcessTerminated(IBrowser *browser, TTerminationStatus status) {
  emit PaneProcessEnded();
  ShowProcessEnd(FDebug, {QStringLiteral("The DevTools pane's process"), status,
                          browser->GetMainFrame()->GetUrl(),
                          QStringLiteral("hiding and showing the pane (F12) brings it back")});
}

void TProcessEndWatch::ShowProcessEnd(TBrowserControl *control, const TProcessEnd &end) {
  control->ShowProgramPage(ProcessEndPage(end));
  FStatusBar->SetSimpleText(ProcessEndStatusText(end));
}
