// SPDX-License-Identifier: MIT
#include "platform/browser/webpage.h"

#include "platform/renderbridge/renderprocess.h"
#include "platform/runtime/runtime.h"

#include <QWebEngineSettings>

TWebPage::TWebPage(QObject *parent)
    : QWebEnginePage(Runtime::Profile(), parent), FProcessMessages(RenderProcess::Attach(this)) {
  // A failed load leaves nothing in the history: the window says what happened instead, and
  // the page that was there stays the page that reload reloads.
  settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
  // Video players and slide viewers show full screen; the control reports the change.
  settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
}
