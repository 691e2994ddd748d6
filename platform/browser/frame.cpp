// SPDX-License-Identifier: MIT
#include "platform/browser/frame.h"

#include "platform/scheme/generatedpages.h"

#include <QPointer>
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
