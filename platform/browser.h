#pragma once

#include "platform/processmessage.h"

#include <QString>

class QWebEnginePage;

// A frame of a browser. The runtime reports loads of the main frame only, so every frame handed
// to the program is its browser's main frame.
class IFrame {
public:
  explicit IFrame(QWebEnginePage *page) : FPage(page) {}

  bool IsMain() const { return true; }
  void LoadUrl(const QString &url);

private:
  QWebEnginePage *FPage;
};

// A handle to one page of the runtime, with the identifier the program tells browsers apart by.
class IBrowser {
public:
  IBrowser(QWebEnginePage *page, int identifier);

  int GetIdentifier() const { return FIdentifier; }
  IFrame *GetMainFrame() { return &FMainFrame; }
  bool CanGoBack() const;
  void GoBack();
  bool CanGoForward() const;
  void GoForward();
  void Reload();
  void StopLoad();
  // Only the render side (PID_RENDERER) can be sent to; answers whether the message went.
  bool SendProcessMessage(TProcessId targetProcess,
                          const std::shared_ptr<IProcessMessage> &message);

private:
  QWebEnginePage *FPage;
  int FIdentifier;
  IFrame FMainFrame;
};
