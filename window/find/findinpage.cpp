// SPDX-License-Identifier: MIT
#include "window/find/findinpage.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "window/find/findbar.h"
#include "window/fullscreen/fullscreen.h"

#include <QAction>
#include <QApplication>

TFindInPage::TFindInPage(QWidget *window, TBrowserControl *crm, TBrowserControl *debug,
                         TFullScreen *fullScreen)
    : FindBar(new TFindBar(window)), actFind(new QAction(QStringLiteral("Find"), this)),
      actFindNext(new QAction(QStringLiteral("Find next"), this)),
      actFindPrevious(new QAction(QStringLiteral("Find previous"), this)), FCrm(crm), FDebug(debug),
      FFullScreen(fullScreen) {
  FindBar->hide();
  actFind->setShortcut(Qt::CTRL | Qt::Key_F);
  actFindNext->setShortcut(Qt::Key_F3);
  actFindPrevious->setShortcut(Qt::SHIFT | Qt::Key_F3);
  window->addActions({actFind, actFindNext, actFindPrevious});
  // The DevTools pane has a find of its own on the same keys: they are its own while it has the
  // focus.
  connect(qApp, &QApplication::focusChanged, this, &TFindInPage::FocusChanged);
  connect(actFind, &QAction::triggered, this, &TFindInPage::actFindExecute);
  connect(actFindNext, &QAction::triggered, this, &TFindInPage::actFindNextExecute);
  connect(actFindPrevious, &QAction::triggered, this, &TFindInPage::actFindPreviousExecute);
  connect(FindBar, &TFindBar::TextChanged, this, &TFindInPage::FindBarTextChanged);
  connect(FindBar, &TFindBar::FindNext, this, &TFindInPage::actFindNextExecute);
  connect(FindBar, &TFindBar::FindPrevious, this, &TFindInPage::actFindPreviousExecute);
  connect(FindBar, &TFindBar::Closed, this, &TFindInPage::FindBarClosed);
  connect(FCrm, &TBrowserControl::OnFindResult, this, &TFindInPage::crmFindResult);
  connect(FCrm, &TBrowserControl::OnLoadStart, this, &TFindInPage::crmLoadStart);
  connect(FCrm, &TBrowserControl::OnLoadEnd, this, &TFindInPage::crmLoadEnd);
}

void TFindInPage::FocusChanged(QWidget *, QWidget *now) {
  const bool inDevToolsPane = now && FDebug->isAncestorOf(now);
  for (QAction *action : {actFind, actFindNext, actFindPrevious})
    action->setEnabled(!inDevToolsPane);
}

void TFindInPage::actFindExecute() {
  FFullScreen->Leave();
  FindBar->Open();
}

void TFindInPage::actFindNextExecute() { FindAgain(true); }

void TFindInPage::actFindPreviousExecute() { FindAgain(false); }

// F3 on a closed bar opens it and searches for its text again, as Enter in it would.
void TFindInPage::FindAgain(bool forward) {
  FFullScreen->Leave();
  FindBar->Open();
  Find(forward);
}

void TFindInPage::FindBarTextChanged() { Find(true); }

void TFindInPage::Find(bool forward) {
  FindBar->ClearMatches();
  IBrowser *browser = FCrm->Browser();
  if (!browser)
    return;
  if (FindBar->Text().isEmpty())
    browser->GetHost()->StopFinding();
  else
    browser->GetHost()->Find(FindBar->Text(), forward);
}

void TFindInPage::FindBarClosed() {
  if (IBrowser *browser = FCrm->Browser())
    browser->GetHost()->StopFinding();
  FCrm->setFocus(Qt::OtherFocusReason);
}

void TFindInPage::crmFindResult(IBrowser *browser, int count, int activeMatchOrdinal) {
  if (FCrm->ShowsBrowser(browser) && FindBar->IsOpen())
    FindBar->ShowMatches(count, activeMatchOrdinal);
}

// A count belongs to the page it was taken on: the next page is searched once it has loaded.
void TFindInPage::crmLoadStart(IBrowser *browser, IFrame *) {
  if (!FCrm->ShowsBrowser(browser) || !FindBar->IsOpen())
    return;
  FindBar->ClearMatches();
  browser->GetHost()->StopFinding();
}

void TFindInPage::crmLoadEnd(IBrowser *browser, IFrame *, int) {
  if (FCrm->ShowsBrowser(browser) && FindBar->IsOpen())
    Find(true);
}
