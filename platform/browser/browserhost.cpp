// SPDX-License-Identifier: MIT
#include "platform/browser/browserhost.h"

#include "platform/devtools/devtoolstargetlookup.h"
#include "platform/devtools/remotedebugging.h"

#include <QPointer>
#include <QUuid>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cmath>

namespace {

constexpr double ZoomBase = 1.2;

} // namespace

IBrowserHost::IBrowserHost(QWebEnginePage *page)
    : FPage(page), FDevToolsMark(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

IBrowserHost::~IBrowserHost() = default;

void IBrowserHost::GetDevToolsUrl(QObject *context, std::function<void(const QString &)> done) {
  // Only the program's own server is asked: another program's targets are never contacted.
  if (RemoteDebugging::State() != TRemoteDebugging::Own) {
    done(QString());
    return;
  }
  auto *lookup = new TDevToolsTargetLookup(FPage, FDevToolsMark, RemoteDebugging::Server(), this);
  connect(lookup, &TDevToolsTargetLookup::Finished, context, std::move(done));
  lookup->Start();
}

double IBrowserHost::GetZoomLevel() const {
  return std::log(FPage->zoomFactor()) / std::log(ZoomBase);
}

void IBrowserHost::SetZoomLevel(double level) { FPage->setZoomFactor(std::pow(ZoomBase, level)); }

void IBrowserHost::Print(QPrinter *printer, QObject *context, std::function<void()> done) {
  QWebEngineView *view = QWebEngineView::forPage(FPage);
  if (!view) {
    done();
    return;
  }
  connect(view, &QWebEngineView::printFinished, context, std::move(done), Qt::SingleShotConnection);
  view->print(printer);
}

void IBrowserHost::Find(const QString &searchText, bool forward) {
  if (searchText.isEmpty()) {
    StopFinding();
    return;
  }
  // The runtime answers a search it drops for a newer one as if nothing matched, from within
  // the newer one's call: only the latest request's answer goes on.
  const int request = ++FFindRequest;
  FPage->findText(
      searchText, forward ? QWebEnginePage::FindFlags() : QWebEnginePage::FindBackward,
      [host = QPointer<IBrowserHost>(this), request](const QWebEngineFindTextResult &result) {
        if (host && host->FFindRequest == request)
          emit host->FindResult(result.numberOfMatches(), result.activeMatch());
      });
}

void IBrowserHost::StopFinding() {
  ++FFindRequest;
  FPage->findText(QString());
}

void IBrowserHost::ExitFullScreen() { FPage->triggerAction(QWebEnginePage::ExitFullScreen); }
