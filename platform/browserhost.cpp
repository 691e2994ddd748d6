#include "platform/browserhost.h"

#include "platform/devtoolstarget.h"
#include "platform/remotedebugging.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QUuid>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cmath>

namespace {

constexpr double ZoomBase = 1.2;
// The runtime prints each page as one image at the printer's resolution; this keeps a page
// image in the tens of megabytes.
constexpr int PrintResolutionDpi = 300;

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

void IBrowserHost::Print() {
  QWebEngineView *view = QWebEngineView::forPage(FPage);
  if (!view || FPrinter)
    return;
  FPrinter = std::make_unique<QPrinter>();
  FPrinter->setResolution(PrintResolutionDpi);
  auto *dialog = new QPrintDialog(FPrinter.get(), view);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::finished, this, [this, view](int result) {
    if (result != QDialog::Accepted) {
      FPrinter.reset();
      return;
    }
    connect(
        view, &QWebEngineView::printFinished, this, [this] { FPrinter.reset(); },
        Qt::SingleShotConnection);
    view->print(FPrinter.get());
  });
  dialog->open();
}
