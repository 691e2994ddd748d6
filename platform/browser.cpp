#include "platform/browser.h"

#include "platform/generatedpages.h"
#include "platform/processmessagechannel.h"
#include "platform/webpage.h"

#include <QPointer>
#include <QWebEngineHistory>
#include <QWebEnginePage>

namespace {

// The runtime also answers pending requests while a page is being destroyed: hand the string
// over on a later turn of the event loop, and never to a context that is gone.
std::function<void(const QString &)> DeliverTo(QObject *context,
                                               IFrame::TStringVisitorProc visitor) {
  return [context = QPointer<QObject>(context), visitor = std::move(visitor)](const QString &text) {
    if (context)
      QMetaObject::invokeMethod(
          context, [visitor, text] { visitor(text); }, Qt::QueuedConnection);
  };
}

} // namespace

QString IFrame::GetUrl() const { return FPage->url().toString(QUrl::FullyEncoded); }

void IFrame::LoadUrl(const QString &url) { FPage->load(QUrl(url)); }

void IFrame::GetSourceProc(QObject *context, TStringVisitorProc visitor) {
  FPage->toHtml(DeliverTo(context, std::move(visitor)));
}

void IFrame::GetTextProc(QObject *context, TStringVisitorProc visitor) {
  FPage->toPlainText(DeliverTo(context, std::move(visitor)));
}

void IFrame::LoadString(const QString &html) { FPage->load(GeneratedPages::Add(html)); }

void IFrame::ExecuteJavaScript(const QString &code, const QString &scriptUrl) {
  FPage->runJavaScript(code + QStringLiteral("\n//# sourceURL=") + scriptUrl);
}

IBrowser::IBrowser(QWebEnginePage *page, int identifier)
    : FPage(page), FIdentifier(identifier), FMainFrame(page), FHost(page) {}

bool IBrowser::CanGoBack() const { return FPage->history()->canGoBack(); }

void IBrowser::GoBack() { FPage->triggerAction(QWebEnginePage::Back); }

bool IBrowser::CanGoForward() const { return FPage->history()->canGoForward(); }

void IBrowser::GoForward() { FPage->triggerAction(QWebEnginePage::Forward); }

void IBrowser::Reload() { FPage->triggerAction(QWebEnginePage::Reload); }

void IBrowser::StopLoad() { FPage->triggerAction(QWebEnginePage::Stop); }

bool IBrowser::SendProcessMessage(TProcessId targetProcess,
                                  const std::shared_ptr<IProcessMessage> &message) {
  auto *page = qobject_cast<TWebPage *>(FPage);
  if (targetProcess != PID_RENDERER || !page || !message)
    return false;
  page->ProcessMessages()->Send(*message);
  return true;
}
