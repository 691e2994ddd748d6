/*
 * Builds a browser's view and page when they are first needed and turns the page's Qt signals into
 * the control's own events. Showing the control, loading a URL and opening DevTools all go through
 * CreateBrowser, which does its work once and then runs the Bind methods. The lambdas bound there
 * hold the browser and its main frame as raw pointers, so none may run after FBrowser is reset;
 * the destructor disconnects the page's own signals before that.
 */
#include "platform/browsercontrol.h"

#include "platform/browser.h"
#include "platform/processmessagechannel.h"
#include "platform/webpage.h"

#include <QStackedLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineView>

TBrowserControl::TBrowserControl(QWidget *parent)
    : QWidget(parent), FLayers(new QStackedLayout(this)) {
  FLayers->setContentsMargins(0, 0, 0, 0);
}

TBrowserControl::~TBrowserControl() {
  // Pages go before the views that show them; their processes end with them, which is no event.
  if (FPage)
    FPage->disconnect(this);
  CancelDownloads();
  FBrowser.reset();
  delete FPage;
  delete FProgramPage;
}

// Ids start at 1, so 0 can only mean that there is no browser yet.
int TBrowserControl::BrowserId() const { return FBrowser ? FBrowser->GetIdentifier() : 0; }

void TBrowserControl::Load(const QString &url) {
  CreateBrowser();
  FBrowser->GetMainFrame()->LoadUrl(url);
}

void TBrowserControl::ShowDevToolsOf(TBrowserControl *inspected) {
  if (!inspected->FPage)
    return;
  CreateBrowser();
  inspected->FPage->setDevToolsPage(FPage);
}

void TBrowserControl::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // A control that was asked to load before it was first shown already has its browser, so
  // DefaultUrl does not replace that load. Later shows change nothing either.
  if (!FBrowser) {
    CreateBrowser();
    FBrowser->GetMainFrame()->LoadUrl(FDefaultUrl);
  }
}

void TBrowserControl::CreateBrowser() {
  if (FBrowser)
    return;
  // One counter serves all controls, so ids count up across them and a destroyed browser's id is
  // not given out again.
  static int lastBrowserId = 0;
  FView = new QWebEngineView(this);
  // The page gets no parent because the destructor deletes it itself, ahead of the view, which is
  // a child widget and goes later.
  FPage = new TWebPage(nullptr);
  FView->setPage(FPage);
  FLayers->addWidget(FView);
  setFocusProxy(FView);
  // The browser must exist before the Bind calls below, since they read FBrowser and its main
  // frame to capture them.
  FBrowser = std::make_unique<IBrowser>(FPage, ++lastBrowserId);
  BindPageEvents();
  BindProcessMessages();
  BindRequestEvents();
  BindRenderProcessEvents();
  BindDownloadEvents();
  BindPromptEvents();
}

void TBrowserControl::BindPageEvents() {
  IBrowser *browser = FBrowser.get();
  IFrame *frame = browser->GetMainFrame();
  connect(FPage, &QWebEnginePage::loadStarted, this,
          [this, browser, frame] { emit OnLoadStart(browser, frame); });
  // Qt WebEngine reports no HTTP status with the load end.
  connect(FPage, &QWebEnginePage::loadFinished, this,
          [this, browser, frame] { emit OnLoadEnd(browser, frame, 0); });
  connect(FPage, &QWebEnginePage::urlChanged, this, [this, browser, frame](const QUrl &url) {
    emit OnAddressChange(browser, frame, url.toString());
  });
  connect(FPage, &QWebEnginePage::titleChanged, this,
          [this, browser](const QString &title) { emit OnTitleChange(browser, title); });
  connect(FPage, &QWebEnginePage::linkHovered, this,
          [this, browser](const QString &url) { emit OnStatusMessage(browser, url); });
}

void TBrowserControl::BindProcessMessages() {
  IBrowser *browser = FBrowser.get();
  connect(FPage->ProcessMessages(), &TProcessMessageChannel::MessageReceived, this,
          [this, browser](IProcessMessage *message) {
            bool result = false;
            emit OnProcessMessageReceived(browser, PID_RENDERER, message, result);
          });
}
