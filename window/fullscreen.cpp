// SPDX-License-Identifier: MIT
#include "window/mainform.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "window/controls/action.h"
#include "window/controls/panel.h"
#include "window/controls/statusbar.h"
#include "window/find/findbar.h"

#include <QAction>

void TMainForm::BindFullScreen() {
  // Escape belongs to the page, and to the find bar, except in full screen.
  actExitFullScreen = new QAction(QStringLiteral("Exit full screen"), this);
  actExitFullScreen->setShortcut(Qt::Key_Escape);
  actExitFullScreen->setEnabled(false);
  addAction(actExitFullScreen);
  connect(actExitFullScreen, &QAction::triggered, this, &TMainForm::LeaveFullScreen);
  connect(crm, &TBrowserControl::OnFullScreenModeChange, this, &TMainForm::crmFullScreenModeChange);
}

void TMainForm::crmFullScreenModeChange(IBrowser *browser, bool fullscreen) {
  if (!IsMainBrowser(browser) || fullscreen == FFullScreen)
    return;
  if (fullscreen)
    FStateBeforeFullScreen = windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen);
  SetFullScreen(fullscreen);
}

// The window leaves full screen at once; the page follows.
void TMainForm::LeaveFullScreen() {
  if (!FFullScreen)
    return;
  SetFullScreen(false);
  if (IBrowser *browser = crm->Browser())
    browser->GetHost()->ExitFullScreen();
}

void TMainForm::SetFullScreen(bool fullscreen) {
  FFullScreen = fullscreen;
  actExitFullScreen->setEnabled(fullscreen);
  ShowWindowParts();
  setWindowState(fullscreen ? Qt::WindowFullScreen : FStateBeforeFullScreen);
}

// In full screen only the page shows; out of it, every part shows as its own state says.
void TMainForm::ShowWindowParts() {
  Toolbar->setVisible(!FFullScreen);
  FindBar->setVisible(FindBar->IsOpen() && !FFullScreen);
  debug->setVisible(actDevTool->isChecked() && !FFullScreen);
  StatusBar->setVisible(!FFullScreen);
}
