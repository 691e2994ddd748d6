// SPDX-License-Identifier: MIT
#include "window/mainform.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "window/find/findbar.h"

#include <QAction>
#include <QApplication>

void TMainForm::BindFindInPage() {
  actFind = new QAction(QStringLiteral("Find"), this);
  actFind->setShortcut(Qt::CTRL | Qt::Key_F);
  actFindNext = new QAction(QStringLiteral("Find next"), this);
  actFindNext->setShortcut(Qt::Key_F3);
  actFindPrevious = new QAction(QStringLiteral("Find previous"), this);
  actFindPrevious->setShortcut(Qt::SHIFT | Qt::Key_F3);
  addActions({actFind, actFindNext, actFindPrevious});
  // The DevTools pane has a find of its own on the same keys: they are its own while it has the
  // focus.
  connect(qApp, &QApplication::focusChanged, this, &TMainForm::FocusChangedFind);
  connect(actFind, &QAction::triggered, this, &TMainForm::actFindExecute);
  connect(actFindNext, &QAction::triggered, this, &TMainForm::actFindNextExecute);
  connect(actFindPrevious, &QAction::triggered, this, &TMainForm::actFindPreviousExecute);
  connect(FindBar, &TFindBar::TextChanged, this, &TMainForm::FindBarTextChanged);
  connect(FindBar, &TFindBar::FindNext, this, &TMainForm::actFindNextExecute);
  connect(FindBar, &TFindBar::FindPrevious, this, &TMainForm::actFindPreviousExecute);
  connect(FindBar, &TFindBar::Closed, this, &TMainForm::FindBarClosed);
  connect(crm, &TBrowserControl::OnFindResult, this, &TMainForm::crmFindResult);
  connect(crm, &TBrowserControl::OnLoadStart, this, &TMainForm::crmLoadStartFind);
  connect(crm, &TBrowserControl::OnLoadEnd, this, &TMainForm::crmLoadEndFind);
}

void TMainForm::FocusChangedFind(QWidget *, QWidget *now) {
  const bool inDevToolsPane = now && debug->isAncestorOf(now);
  for (QAction *action : {actFind, actFindNext, actFindPrevious})
    action->setEnabled(!inDevToolsPane);
}

void TMainForm::actFindExecute() {
  LeaveFullScreen();
  FindBar->Open();
}

void TMainForm::actFindNextExecute() { FindAgain(true); }

void TMainForm::actFindPreviousExecute() { FindAgain(false); }

// F3 on a closed bar opens it and searches for its text again, as Enter in it would.
void TMainForm::FindAgain(bool forward) {
  LeaveFullScreen();
  FindBar->Open();
  Find(forward);
}

void TMainForm::FindBarTextChanged() { Find(true); }

void TMainForm::Find(bool forward) {
  FindBar->ClearMatches();
  IBrowser *browser = crm->Browser();
  if (!browser)
    return;
  if (FindBar->Text().isEmpty())
    browser->GetHost()->StopFinding();
  else
    browser->GetHost()->Find(FindBar->Text(), forward);
}

void TMainForm::FindBarClosed() {
  if (IBrowser *browser = crm->Browser())
    browser->GetHost()->StopFinding();
  crm->setFocus(Qt::OtherFocusReason);
}

void TMainForm::crmFindResult(IBrowser *browser, int count, int activeMatchOrdinal) {
  if (IsMainBrowser(browser) && FindBar->IsOpen())
    FindBar->ShowMatches(count, activeMatchOrdinal);
}

// A count belongs to the page it was taken on: the next page is searched once it has loaded.
void TMainForm::crmLoadStartFind(IBrowser *browser, IFrame *) {
  if (!IsMainBrowser(browser) || !FindBar->IsOpen())
    return;
  FindBar->ClearMatches();
  browser->GetHost()->StopFinding();
}

void TMainForm::crmLoadEndFind(IBrowser *browser, IFrame *, int) {
  if (IsMainBrowser(browser) && FindBar->IsOpen())
    Find(true);
}
