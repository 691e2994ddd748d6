// SPDX-License-Identifier: MIT
#pragma once

#include "platform/renderbridge/processmessage.h"

#include <QMainWindow>

#include <memory>

class IBeforeDownloadCallback;
class IBrowser;
class IDownloadItem;
class IFrame;
class IRequest;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPrinter;
class QSplitter;
class TAction;
class TActionList;
class TBrowserControl;
class TClientCertificates;
class TColourKey;
class TFindInPage;
class TFormResend;
class TFullScreen;
class TLoadFailures;
class TPageQuestions;
class TPanel;
class TProcessEndWatch;
class TSaveDialogs;
class TSpeedButton;
class TStatusBar;
class TSystemCertificates;
class TTokenPins;

// The program's one window: a toolbar, the main browser, a DevTools pane below it and a status
// bar. Every command is an action of ActionList; the main menu is defined but not attached. What
// the window does beyond its own commands and the page's core events, each feature does in an
// object of its own that the window owns and wires once.
class TMainForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TMainForm(QWidget *parent = nullptr);
  ~TMainForm() override;

  TBrowserControl *crm;
  TStatusBar *StatusBar;
  TActionList *ActionList;
  TAction *actPrev;
  TAction *actNext;
  TAction *actHome;
  TAction *actReload;
  TAction *actGoTo;
  QMenuBar *MainMenu;
  QMenu *FileMenu;
  QMenu *TestMenu;
  TAction *actGetSource;
  TAction *actGetText;
  TAction *actZoomIn;
  TAction *actZoomOut;
  TAction *actZoomReset;
  TAction *actExecuteJS;
  QAction *ExitItem;
  TAction *actDom;
  TAction *actDevTool;
  TBrowserControl *debug;
  QSplitter *DevToolsSplitter;
  TPanel *Toolbar;
  TSpeedButton *BackButton;
  TSpeedButton *ForwardButton;
  TSpeedButton *HomeButton;
  TSpeedButton *ReloadButton;
  QLineEdit *edAddress;
  TSpeedButton *GoButton;
  TAction *actDoc;
  QMenu *HelpMenu;
  TAction *actGroup;
  TAction *actFileScheme;
  TAction *actChromeDevTool;
  TAction *actPrint;
  // A right-click on the toolbar offers the main menu's entries, in builds with remote debugging
  // (for the service's developers); null in other builds.
  QMenu *ToolbarMenu = nullptr;

  bool Loading() const { return FLoading; }
  bool DevToolLoaded() const { return FDevToolLoaded; }
  // Find in page: the bar below the toolbar, and its keys.
  TFindInPage *FindInPage() const { return FFindInPage.get(); }
  // Full screen on the page's request.
  TFullScreen *FullScreen() const { return FFullScreen.get(); }
  // Fuchsia pixels of the window show what is below it.
  TColourKey *ColourKey() const { return FColourKey.get(); }

signals:
  // Debug in Chrome has decided, after any lookup: started tells whether a browser was started.
  void ChromeDevToolFinished(bool started);

private:
  void CreateComponents();
  void CreateActions();
  void CreateMainMenu();
  void CreateToolbarMenu();
  void ToolbarContextMenu(const QPoint &pos);
  void CreateFeatures();
  void BindEvents();

  void ExitItemClick();

  // Navigation and page events
  void BindNavigation();
  void actPrevExecute();
  void actPrevUpdate();
  void actNextExecute();
  void actNextUpdate();
  void actHomeExecute();
  void actHomeUpdate();
  void actReloadExecute();
  void actReloadUpdate();
  // The navigation commands follow the browser: each state change runs their Update handlers.
  void NavigationStateChange();
  void actGoToExecute();
  void edAddressReturnPressed();
  void crmAddressChange(IBrowser *browser, IFrame *frame, const QString &url);
  void crmTitleChange(IBrowser *browser, const QString &title);
  void crmStatusMessage(IBrowser *browser, const QString &value);
  void crmLoadStart(IBrowser *browser, IFrame *frame);
  void crmLoadEnd(IBrowser *browser, IFrame *frame, int httpStatusCode);
  void crmBeforePopup(IBrowser *browser, IFrame *frame, const QString &targetUrl);
  void crmBeforeBrowse(IBrowser *browser, IFrame *frame, const QString &url, bool &Result);
  void OpenInDefaultBrowser(const QString &url);
  void crmBeforeResourceLoad(IBrowser *browser, IFrame *frame, IRequest *request, bool &Result);
  void crmBeforeDownload(IBrowser *browser, IDownloadItem *downloadItem,
                         const QString &suggestedName, IBeforeDownloadCallback *callback);
  void crmDownloadUpdated(IBrowser *browser, IDownloadItem *downloadItem);
  void FormCloseQuery(bool &CanClose);
  void closeEvent(QCloseEvent *event) override;
  // The page's render process ended: nothing loads until the next load starts.
  void PageProcessEnded();
  // The DevTools pane's render process ended: the next showing of the pane loads DevTools anew.
  void PaneProcessEnded();

  // Developer and test commands
  void BindDeveloperCommands();
  void actGetSourceExecute();
  void actGetTextExecute();
  void ShowTextView(const QString &prefix, const QString &text);
  void actExecuteJSExecute();
  void actZoomInExecute();
  void actZoomOutExecute();
  void ChangeZoomLevel(double step);
  void actZoomResetExecute();
  void actPrintExecute();
  void actDevToolExecute();
  void actChromeDevToolExecute();
  bool ServesDevTools();
  void actFileSchemeExecute();
  void actDocExecute();
  void actGroupExecute();

  // DOM hook: the render side reports the element under the mouse into the status bar.
  void BindDomHook();
  void actDomExecute();
  void crmProcessMessageReceived(IBrowser *browser, TProcessId sourceProcess,
                                 IProcessMessage *message);

  bool FLoading = false;
  bool FDevToolLoaded = false;
  // The printer of the print job under way; the runtime prints one job at a time.
  std::unique_ptr<QPrinter> FPrinter;
  // Members, so the features go before the components they hear: nothing that happens while the
  // components go (a focus change, a dialog that closes) reaches a feature.
  std::unique_ptr<TFullScreen> FFullScreen;
  std::unique_ptr<TFindInPage> FFindInPage;
  std::unique_ptr<TLoadFailures> FLoadFailures;
  std::unique_ptr<TFormResend> FFormResend;
  std::unique_ptr<TPageQuestions> FPageQuestions;
  std::unique_ptr<TClientCertificates> FClientCertificates;
  std::unique_ptr<TTokenPins> FTokenPins;
  std::unique_ptr<TSystemCertificates> FSystemCertificates;
  std::unique_ptr<TSaveDialogs> FSaveDialogs;
  std::unique_ptr<TProcessEndWatch> FProcessEndWatch;
  std::unique_ptr<TColourKey> FColourKey;
};
