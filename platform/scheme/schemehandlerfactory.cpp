// SPDX-License-Identifier: MIT
#include "platform/scheme/schemehandlerfactory.h"

#include "platform/runtime/runtime.h"
#include "platform/scheme/resourcedevice.h"
#include "platform/scheme/resourcehandler.h"

#include <QPointer>
#include <QThreadPool>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>

namespace {

class TSchemeHandlerFactory : public QWebEngineUrlSchemeHandler {
  Q_OBJECT
public:
  TSchemeHandlerFactory(THandlerClass handlerClass, QObject *parent)
      : QWebEngineUrlSchemeHandler(parent), FHandlerClass(std::move(handlerClass)) {}

  // Runs on the window's thread: the request is decided on a worker, then answered here.
  void requestStarted(QWebEngineUrlRequestJob *job) override {
    std::shared_ptr<TResourceHandlerBase> handler = FHandlerClass();
    // The runtime may delete the job at any moment; only this thread looks at the guard.
    QPointer<QWebEngineUrlRequestJob> guard(job);
    const TSchemeRequest request(job->requestUrl().toString(QUrl::FullyEncoded));
    FWorkers.start([this, handler, guard, request] {
      // The head is taken on the worker too: even a file's size is no business of the window.
      const TSchemeCallback callback([this, handler, guard] {
        auto head = std::make_shared<THead>();
        handler->GetResponseHeaders(head->Response, head->Length, head->RedirectUrl);
        QMetaObject::invokeMethod(this, [handler, guard, head] { Reply(guard, handler, *head); });
      });
      if (!handler->ProcessRequest(request, callback))
        QMetaObject::invokeMethod(this, [guard] { Fail(guard); });
    });
  }

private:
  struct THead {
    TSchemeResponse Response;
    qint64 Length = 0;
    QString RedirectUrl;
  };

  static void Reply(QWebEngineUrlRequestJob *job, std::shared_ptr<TResourceHandlerBase> handler,
                    const THead &head) {
    if (!job)
      return;
    if (!head.RedirectUrl.isEmpty()) {
      job->redirect(QUrl(head.RedirectUrl));
      return;
    }
    // The job owns the body; the runtime stops reading it before it deletes the job.
    auto *body = new TResourceDevice(std::move(handler), head.Length, job);
    job->reply(head.Response.GetMimeType().toUtf8(), body);
  }

  static void Fail(QWebEngineUrlRequestJob *job) {
    if (job)
      job->fail(QWebEngineUrlRequestJob::RequestFailed);
  }

  THandlerClass FHandlerClass;
  // Declared last so that it goes first: it waits for running handlers, which may still post
  // their answers to this object.
  QThreadPool FWorkers;
};

} // namespace

void RegisterSchemeHandlerFactory(const QByteArray &schemeName, THandlerClass handlerClass) {
  QWebEngineProfile *profile = Runtime::Profile();
  profile->installUrlSchemeHandler(schemeName,
                                   new TSchemeHandlerFactory(std::move(handlerClass), profile));
}

#include "schemehandlerfactory.moc"
