// SPDX-License-Identifier: MIT
#pragma once

#include "platform/browser/terminationstatus.h"

#include <QObject>

class IBrowser;
class TBrowserControl;
class TStatusBar;
struct TProcessEnd;

// A browser of the window whose render process ended shows a page that says so, and the status
// bar says the same: the page's browser, and the DevTools pane's.
class TProcessEndWatch : public QObject {
  Q_OBJECT
public:
  TProcessEndWatch(TBrowserControl *crm, TBrowserControl *debug, TStatusBar *statusBar);

signals:
  // The page's process ended, and with it any load under way.
  void PageProcessEnded();
  // The DevTools pane's process ended: DevTools is no longer loaded in it.
  void PaneProcessEnded();

private:
  void crmRenderProcessTerminated(IBrowser *browser, TTerminationStatus status);
  void debugRenderProcessTerminated(IBrowser *browser, TTerminationStatus status);
  void ShowProcessEnd(TBrowserControl *control, const TProcessEnd &end);

  TBrowserControl *FCrm;
  TBrowserControl *FDebug;
  TStatusBar *FStatusBar;
};
