// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class IBrowser;
class IFrame;
class QAction;
class QWidget;
class TBrowserControl;
class TFindBar;
class TFullScreen;

// Find in page: a bar that the window places below its toolbar, and its keys. The count always
// belongs to the page shown: a page that loads while the bar is open is searched anew.
class TFindInPage : public QObject {
  Q_OBJECT
public:
  // The keys are window's; the DevTools pane in debug has a find of its own on the same keys.
  TFindInPage(QWidget *window, TBrowserControl *crm, TBrowserControl *debug,
              TFullScreen *fullScreen);

  TFindBar *FindBar;
  QAction *actFind;
  QAction *actFindNext;
  QAction *actFindPrevious;

private:
  void FocusChanged(QWidget *old, QWidget *now);
  void actFindExecute();
  void actFindNextExecute();
  void actFindPreviousExecute();
  void FindAgain(bool forward);
  void FindBarTextChanged();
  void Find(bool forward);
  void FindBarClosed();
  void crmFindResult(IBrowser *browser, int count, int activeMatchOrdinal);
  void crmLoadStart(IBrowser *browser, IFrame *frame);
  void crmLoadEnd(IBrowser *browser, IFrame *frame, int httpStatusCode);

  TBrowserControl *FCrm;
  TBrowserControl *FDebug;
  TFullScreen *FFullScreen;
};
