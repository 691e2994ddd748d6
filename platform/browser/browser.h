// SPDX-License-Identifier: MIT
#pragma once

#include "platform/browser/browserhost.h"
#include "platform/browser/frame.h"
#include "platform/renderbridge/processmessage.h"

#include <memory>

class QWebEnginePage;

// A handle to one page of the runtime, with the identifier the program tells browsers apart by.
class IBrowser {
public:
  IBrowser(QWebEnginePage *page, int identifier);

  int GetIdentifier() const { return FIdentifier; }
  IFrame *GetMainFrame() { return &FMainFrame; }
  IBrowserHost *GetHost() { return &FHost; }
  bool CanGoBack() const;
  void GoBack();
  bool CanGoForward() const;
  void GoForward();
  void StopLoad();
  // Only the render side (PID_RENDERER) can be sent to; answers whether the message went.
  bool SendProcessMessage(TProcessId targetProcess,
                          const std::shared_ptr<IProcessMessage> &message);

private:
  QWebEnginePage *FPage;
  int FIdentifier;
  IFrame FMainFrame;
  IBrowserHost FHost;
};
