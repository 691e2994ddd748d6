// SPDX-License-Identifier: MIT
#include "platform/scheme/generatedpages.h"

#include "platform/runtime/runtime.h"

#include <QBuffer>
#include <QMap>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>

namespace {

const QByteArray SchemeName = Runtime::GeneratedPagesScheme();
// Recent pages stay available for reload and history; older ones are dropped to bound memory.
constexpr int KeptPages = 8;

class TGeneratedPageHandler : public QWebEngineUrlSchemeHandler {
public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

  QUrl Add(const QString &html) {
    FPages.insert(++FLastId, html.toUtf8());
    while (FPages.size() > KeptPages)
      FPages.erase(FPages.begin());
    QUrl url;
    url.setScheme(QString::fromLatin1(SchemeName));
    url.setPath(QString::number(FLastId));
    return url;
  }

  void requestStarted(QWebEngineUrlRequestJob *job) override {
    const auto page = FPages.constFind(job->requestUrl().path().toLongLong());
    if (page == FPages.constEnd()) {
      job->fail(QWebEngineUrlRequestJob::UrlNotFound);
      return;
    }
    // The job owns the device: the runtime reads it on another thread until the job is gone.
    auto *body = new QBuffer(job);
    body->setData(*page);
    body->open(QIODevice::ReadOnly);
    job->reply(QByteArrayLiteral("text/html;charset=utf-8"), body);
  }

private:
  QMap<qint64, QByteArray> FPages;
  qint64 FLastId = 0;
};

} // namespace

namespace GeneratedPages {

QUrl Add(const QString &html) {
  static TGeneratedPageHandler *handler = [] {
    QWebEngineProfile *profile = Runtime::Profile();
    auto *created = new TGeneratedPageHandler(profile);
    profile->installUrlSchemeHandler(SchemeName, created);
    return created;
  }();
  return handler->Add(html);
}

} // namespace GeneratedPages
