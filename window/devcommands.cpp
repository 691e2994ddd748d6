#include "window/main.h"

#include "platform/browser.h"
#include "platform/browsercontrol.h"
#include "platform/externalbrowser.h"
#include "window/action.h"
#include "window/splitter.h"
#include "window/textview.h"

namespace {

const QString SourceViewPrefix = QStringLiteral("<html><body>Source:<pre>");
const QString TextViewPrefix = QStringLiteral("<html><body>Text:<pre>");
const QString TestScript = QStringLiteral("alert('JavaScript execute works!');");
const QString TestScriptUrl = QStringLiteral("about:blank");
const QString LocalSchemeRoot = QStringLiteral("local://c/");
const QString DocumentationUrl = QStringLiteral("https://doc.qt.io/qt-6/qtwebengine-index.html");
const QString ForumUrl = QStringLiteral("https://forum.qt.io/");
constexpr double ZoomStep = 0.5;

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
  if (IBrowser *browser = crm->Browser())
    browser->GetHost()->Print();
}

void TMainForm::actDevToolExecute() {
  const bool shown = actDevTool->isChecked();
  debug->setVisible(shown);
  Splitter1->setVisible(shown);
  IBrowser *browser = crm->Browser();
  if (!shown || FDevToolLoaded || !browser)
    return;
  FDevToolLoaded = true;
  browser->GetHost()->GetDevToolsUrl(this, [this](const QString &url) {
    if (url.isEmpty())
      FDevToolLoaded = false; // nothing loaded: the next showing tries again
    else
      debug->Load(url);
  });
}

void TMainForm::actChromeDevToolExecute() {
  IBrowser *browser = crm->Browser();
  const QString chrome = ExternalBrowser::FindChrome();
  if (!browser || chrome.isEmpty())
    return;
  browser->GetHost()->GetDevToolsUrl(this, [chrome](const QString &url) {
    if (!url.isEmpty())
      ExternalBrowser::Start(chrome, url);
  });
}

void TMainForm::actFileSchemeExecute() {
  if (IBrowser *browser = crm->Browser())
    browser->GetMainFrame()->LoadUrl(LocalSchemeRoot);
}

void TMainForm::actDocExecute() { crm->Load(DocumentationUrl); }

void TMainForm::actGroupExecute() { crm->Load(ForumUrl); }
