// SPDX-License-Identifier: MIT
#include "platform/browser/browser.h"

#include "platform/browser/webpage.h"
#include "platform/renderbridge/processmessagechannel.h"

#include <QWebEngineHistory>
#include <QWebEnginePage>

IBrowser::IBrowser(QWebEnginePage *page, int identifier)
    : FPage(page), FIdentifier(identifier), FMainFrame(page), FHost(page) {}

bool IBrowser::CanGoBack() const { return FPage->history()->canGoBack(); }

void IBrowser::GoBack() { FPage->triggerAction(QWebEnginePage::Back); }

bool IBrowser::CanGoForward() const { return FPage->history()->canGoForward(); }

void IBrowser::GoForward() { FPage->triggerAction(QWebEnginePage::Forward); }

void IBrowser::StopLoad() { FPage->triggerAction(QWebEnginePage::Stop); }

bool IBrowser::SendProcessMessage(TProcessId targetProcess,
                                  const std::shared_ptr<IProcessMessage> &message) {
  auto *page = qobject_cast<TWebPage *>(FPage);
  if (targetProcess != PID_RENDERER || !page || !message)
    return false;
  page->ProcessMessages()->Send(*message);
  return true;
}
