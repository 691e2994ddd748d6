// SPDX-License-Identifier: MIT
#include "window/mainform.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "platform/devtools/externalbrowser.h"
#include "platform/devtools/remotedebugging.h"
#include "window/controls/action.h"
#include "window/controls/statusbar.h"
#include "window/fullscreen/fullscreen.h"
#include "window/programpages/textview.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

const QString SourceViewPrefix = QStringLiteral("<html><body>Source:<pre>");
const QString TextViewPrefix = QStringLiteral("<html><body>Text:<pre>");
const QString TestScript = QStringLiteral("alert('JavaScript execute works!');");
const QString TestScriptUrl = QStringLiteral("about:blank");
const QString LocalSchemeRoot = QStringLiteral("local://c/");
const QString DocumentationUrl = QStringLiteral("https://doc.qt.io/qt-6/qtwebengine-index.html");
const QString ForumUrl = QStringLiteral("https://forum.qt.io/");
constexpr double ZoomStep = 0.5;
// The runtime prints each page as one image at the printer's resolution; this keeps a page
// image in the tens of megabytes.
constexpr int PrintResolutionDpi = 300;
const QString RemoteDebuggingOffText =
    QStringLiteral("Debug in Chrome: remote debugging is off in this build");
const QString PortOfAnotherProgramText =
    QStringLiteral("Debug in Chrome: the DevTools port belongs to another program");

} // namespace

void TMainForm::BindDeveloperCommands() {
  // Running the action inverts its checked state, which tells whether the pane is shown.
  actDevTool->setCheckable(true);
  connect(actGetSource, &QAction::triggered, this, &TMainForm::actGetSourceExecute);
  connect(actGetText, &QAction::triggered, this, &TMainForm::actGetTextExecute);
  connect(actExecuteJS, &QAction::triggered, this, &TMainForm::actExecuteJSExecute);
  connect(actZoomIn, &QAction::triggered, this, &TMainForm::actZoomInExecute);
  connect(actZoomOut, &QAction::triggered, this, &TMainForm::actZoomOutExecute);
  connect(actZoomReset, &QAction::triggered, this, &TMainForm::actZoomResetExecute);
  connect(actPrint, &QAction::triggered, this, &TMainForm::actPrintExecute);
  connect(actDevTool, &QAction::triggered, this, &TMainForm::actDevToolExecute);
  connect(actChromeDevTool, &QAction::triggered, this, &TMainForm::actChromeDevToolExecute);
  connect(actFileScheme, &QAction::triggered, this, &TMainForm::actFileSchemeExecute);
  connect(actDoc, &QAction::triggered, this, &TMainForm::actDocExecute);
  connect(actGroup, &QAction::triggered, this, &TMainForm::actGroupExecute);
}

void TMainForm::actGetSourceExecute() {
  if (IBrowser *browser = crm->Browser())
    browser->GetMainFrame()->GetSourceProc(
        this, [this](const QString &source) { ShowTextView(SourceViewPrefix, source); });
}

void TMainForm::actGetTextExecute() {
  if (IBrowser *browser = crm->Browser())
    browser->GetMainFrame()->GetTextProc(
        this, [this](const QString &text) { ShowTextView(TextViewPrefix, text); });
}

// The view goes to the main frame there is at delivery: the user may have navigated meanwhile.
void TMainForm::ShowTextView(const QString &prefix, const QString &text) {
  if (IBrowser *browser = crm->Browser())
    browser->GetMainFrame()->LoadString(TextViewPage(prefix, text));
}

void TMainForm::actExecuteJSExecute() {
  if (IBrowser *browser = crm->Browser())
    browser->GetMainFrame()->ExecuteJavaScript(TestScript, TestScriptUrl);
}

void TMainForm::actZoomInExecute() { ChangeZoomLevel(ZoomStep); }

void TMainForm::actZoomOutExecute() { ChangeZoomLevel(-ZoomStep); }

void TMainForm::ChangeZoomLevel(double step) {
  if (IBrowser *browser = crm->Browser())
    browser->GetHost()->SetZoomLevel(browser->GetHost()->GetZoomLevel() + step);
}

void TMainForm::actZoomResetExecute() {
  if (IBrowser *browser = crm->Browser())
    browser->GetHost()->SetZoomLevel(0.0);
}

void TMainForm::actPrintExecute() {
  IBrowser *browser = crm->Browser();
  if (!browser || FPrinter)
    return;
  FPrinter = std::make_unique<QPrinter>();
  FPrinter->setResolution(PrintResolutionDpi);
  // Modal to the person only: the engine goes on while they choose.
  auto *dialog = new QPrintDialog(FPrinter.get(), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::finished, this, [this, browser](int result) {
    if (result != QDialog::Accepted || crm->Browser() != browser) {
      FPrinter.reset();
      return;
    }
    browser->GetHost()->Print(FPrinter.get(), this, [this] { FPrinter.reset(); });
  });
  dialog->open();
}

void TMainForm::actDevToolExecute() {
  // The pane shows beside the page, not over it.
  FFullScreen->Leave();
  const bool shown = actDevTool->isChecked();
  debug->setVisible(shown);
  IBrowser *browser = crm->Browser();
  if (!shown || FDevToolLoaded || !browser)
    return;
  FDevToolLoaded = true;
  browser->GetHost()->GetDevToolsUrl(this, [this](const QString &url) {
    // Without an address of this program's own (no server, another program's port, a page that
    // does not answer) the runtime's in-process front end inspects the page all the same.
    if (url.isEmpty())
      debug->ShowDevToolsOf(crm);
    else
      debug->Load(url);
  });
}

void TMainForm::actChromeDevToolExecute() {
  IBrowser *browser = crm->Browser();
  const QString chrome = ExternalBrowser::FindChrome();
  if (!browser || !ServesDevTools() || chrome.isEmpty()) {
    emit ChromeDevToolFinished(false);
    return;
  }
  browser->GetHost()->GetDevToolsUrl(this, [this, chrome](const QString &url) {
    if (!url.isEmpty())
      ExternalBrowser::Start(chrome, url);
    emit ChromeDevToolFinished(!url.isEmpty());
  });
}

// An external browser reaches the page only through this program's own DevTools server; when
// there is none, the status bar says why.
bool TMainForm::ServesDevTools() {
  switch (RemoteDebugging::State()) {
  case TRemoteDebugging::Off:
    StatusBar->SetSimpleText(RemoteDebuggingOffText);
    return false;
  case TRemoteDebugging::OtherProgram:
    StatusBar->SetSimpleText(PortOfAnotherProgramText);
    return false;
  case TRemoteDebugging::Own:
    break;
  }
  return true;
}

void TMainForm::actFileSchemeExecute() {
  if (IBrowser *browser = crm->Browser())
    browser->GetMainFrame()->LoadUrl(LocalSchemeRoot);
}

void TMainForm::actDocExecute() { crm->Load(DocumentationUrl); }

void TMainForm::actGroupExecute() { crm->Load(ForumUrl); }
