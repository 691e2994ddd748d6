// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class IBrowser;
class QAction;
class QWidget;
class TBrowserControl;

// Full screen on the page's request: the window then shows only the page, and comes back as it
// was, maximised or not, with every part that it hid. Escape leaves it.
class TFullScreen : public QObject {
  Q_OBJECT
public:
  TFullScreen(QWidget *window, TBrowserControl *crm);

  // Escape, while the page is in full screen.
  QAction *actExitFullScreen;

  bool IsOn() const { return FOn; }
  // part hides in full screen; out of it, part shows while shown() says so.
  void HideInFullScreen(QWidget *part, std::function<bool()> shown);
  // The window leaves full screen at once; the page follows. Nothing when it is not in it.
  void Leave();

private:
  struct TPart {
    QWidget *widget;
    std::function<bool()> shown;
  };

  void crmFullScreenModeChange(IBrowser *browser, bool fullscreen);
  void SetFullScreen(bool fullscreen);
  void ShowWindowParts();

  QWidget *FWindow;
  TBrowserControl *FCrm;
  std::vector<TPart> FParts;
  bool FOn = false;
  // What full screen replaced, and comes back after it: maximised or not.
  Qt::WindowStates FStateBeforeFullScreen;
};
