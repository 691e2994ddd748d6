// SPDX-License-Identifier: MIT
#include "window/fullscreen/fullscreen.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"

#include <QAction>
#include <QWidget>

TFullScreen::TFullScreen(QWidget *window, TBrowserControl *crm)
    : actExitFullScreen(new QAction(QStringLiteral("Exit full screen"), this)), FWindow(window),
      FCrm(crm) {
  // Escape belongs to the page, and to the find bar, except in full screen.
  actExitFullScreen->setShortcut(Qt::Key_Escape);
  actExitFullScreen->setEnabled(false);
  window->addAction(actExitFullScreen);
  connect(actExitFullScreen, &QAction::triggered, this, &TFullScreen::Leave);
  connect(crm, &TBrowserControl::OnFullScreenModeChange, this,
          &TFullScreen::crmFullScreenModeChange);
}

void TFullScreen::HideInFullScreen(QWidget *part, std::function<bool()> shown) {
  FParts.push_back({part, std::move(shown)});
}

void TFullScreen::crmFullScreenModeChange(IBrowser *browser, bool fullscreen) {
  if (!FCrm->ShowsBrowser(browser) || fullscreen == FOn)
    return;
  if (fullscreen)
    FStateBeforeFullScreen = FWindow->windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen);
  SetFullScreen(fullscreen);
}

void TFullScreen::Leave() {
  if (!FOn)
    return;
  SetFullScreen(false);
  if (IBrowser *browser = FCrm->Browser())
    browser->GetHost()->ExitFullScreen();
}

void TFullScreen::SetFullScreen(bool fullscreen) {
  FOn = fullscreen;
  actExitFullScreen->setEnabled(fullscreen);
  ShowWindowParts();
  FWindow->setWindowState(fullscreen ? Qt::WindowFullScreen : FStateBeforeFullScreen);
}

void TFullScreen::ShowWindowParts() {
  for (const TPart &part : FParts)
    part.widget->setVisible(part.shown() && !FOn);
}
