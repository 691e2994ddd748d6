// SPDX-License-Identifier: MIT
#pragma once

#include "platform/browser/certificateerror.h"
#include "platform/browser/terminationstatus.h"
#include "platform/callbacks/clientcertificatecallback.h"
#include "platform/callbacks/permissioncallback.h"
#include "platform/certificates/tokenpin.h"
#include "platform/renderbridge/processmessage.h"
#include "window/loadfailures/retryschedule.h"

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class IAuthCallback;
class IBeforeDownloadCallback;
class IBrowser;
class IDownloadItem;
class IFileDialogCallback;
class IFrame;
class IRequest;
class QLineEdit;
class QMenu;
class QMenuBar;
class QMessageBox;
class QPrinter;
class QSplitter;
class QTimer;
class TAction;
class TActionList;
class TBrowserControl;
class TFindBar;
class TPanel;
class TSignInDialog;
class TSpeedButton;
class TStatusBar;
struct TProcessEnd;

// The program's one window: a toolbar, the main browser, a DevTools pane below it and a status
// bar. Every command is an action of ActionList; the main menu is defined but not attached.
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
  // Find in page: the bar below the toolbar, and its keys.
  TFindBar *FindBar;
  QAction *actFind;
  QAction *actFindNext;
  QAction *actFindPrevious;
  // Escape, while the page is in full screen.
  QAction *actExitFullScreen;

  bool Loading() const { return FLoading; }
  bool DevToolLoaded() const { return FDevToolLoaded; }
  bool FullScreen() const { return FFullScreen; }

signals:
  // Debug in Chrome has decided, after any lookup: started tells whether a browser was started.
  void ChromeDevToolFinished(bool started);

private:
  void CreateComponents();
  void CreateActions();
  void CreateMainMenu();
  void CreateToolbarMenu();
  void ToolbarContextMenu(const QPoint &pos);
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
  bool IsMainBrowser(IBrowser *browser) const;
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
  void crmFileDialog(IBrowser *browser, const QString &defaultFilePath,
                     const IFileDialogCallback &callback);
  void crmDownloadUpdated(IBrowser *browser, IDownloadItem *downloadItem);
  void FormCloseQuery(bool &CanClose);
  void closeEvent(QCloseEvent *event) override;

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

  // A browser whose render process ended shows a page that says so.
  void BindProcessEnd();
  void crmRenderProcessTerminated(IBrowser *browser, TTerminationStatus status);
  void debugRenderProcessTerminated(IBrowser *browser, TTerminationStatus status);
  void ShowProcessEnd(TBrowserControl *control, const TProcessEnd &end);

  // A page that could not be reached says so, and comes back by itself when it can; one whose
  // server's certificate is refused says what is wrong with it.
  void BindLoadFailures();
  void crmNoteMainFrameMethod(IBrowser *browser, IFrame *frame, IRequest *request, bool &Result);
  void crmLoadStartRetry(IBrowser *browser, IFrame *frame);
  void crmLoadError(IBrowser *browser, IFrame *frame, int errorCode, const QString &errorText,
                    const QString &failedUrl);
  void crmCertificateError(IBrowser *browser, IFrame *frame, const TCertificateError &error);
  // The failed address, which reload tries again.
  void NoteFailedLoad(const QString &failedUrl);
  void crmLoadEndRetry(IBrowser *browser, IFrame *frame, int httpStatusCode);
  void RetryLoad();
  void NetworkBack();
  // Reload tries a failed address again, which the history does not hold.
  bool ReloadRetries() const;

  // Find in page.
  void BindFindInPage();
  void FocusChangedFind(QWidget *old, QWidget *now);
  void actFindExecute();
  void actFindNextExecute();
  void actFindPreviousExecute();
  void FindAgain(bool forward);
  void FindBarTextChanged();
  void Find(bool forward);
  void FindBarClosed();
  void crmFindResult(IBrowser *browser, int count, int activeMatchOrdinal);
  void crmLoadStartFind(IBrowser *browser, IFrame *frame);
  void crmLoadEndFind(IBrowser *browser, IFrame *frame, int httpStatusCode);

  // Full screen on the page's request.
  void BindFullScreen();
  void crmFullScreenModeChange(IBrowser *browser, bool fullscreen);
  void LeaveFullScreen();
  void SetFullScreen(bool fullscreen);
  void ShowWindowParts();

  // Questions a page puts to the person: sign-in, client certificates and permissions.
  void BindPageQuestions();
  void crmGetAuthCredentials(IBrowser *browser, const QString &originUrl, bool isProxy,
                             const QString &host, int port, const QString &realm,
                             const IAuthCallback &callback);
  void crmRequestPermission(IBrowser *browser, const QString &origin, TPermission permission,
                            const IPermissionCallback &callback);
  void AskPermission(const QString &origin, TPermission permission);
  void AnswerPermission(const QString &origin, TPermission permission, bool allow);
  void DenyPermissionQuestions();
  void crmShowNotification(IBrowser *browser, const QString &origin, const QString &title,
                           const QString &message);
  void crmSelectClientCertificate(IBrowser *browser, const QString &host, int port,
                                  const IClientCertificateCallback &callback);
  void AskClientCertificate();
  // Answers the question whose dialog was open (fingerprint empty: no certificate), and asks the
  // next one.
  void ChooseClientCertificate(const QString &fingerprint);

  // A smart card's or other token's PIN, asked when the engine needs a key on it.
  void BindTokenPins();
  void TokenPin(const TTokenPinRequest &request, const ITokenPinCallback &callback);
  void AskTokenPin();

  bool FLoading = false;
  bool FDevToolLoaded = false;
  bool FFullScreen = false;
  // What full screen replaced, and comes back after it: maximised or not.
  Qt::WindowStates FStateBeforeFullScreen;
  // The printer of the print job under way; the runtime prints one job at a time.
  std::unique_ptr<QPrinter> FPrinter;
  // Per origin and permission: the person's answer, which holds until the program ends.
  using TPermissionKey = std::pair<QString, TPermission>;
  std::map<TPermissionKey, bool> FPermissionAnswers;
  // Requests waiting for the person's answer, with the box that asks.
  struct TPermissionQuestion {
    QMessageBox *box = nullptr;
    std::vector<IPermissionCallback> callbacks;
  };
  std::map<TPermissionKey, TPermissionQuestion> FPermissionQuestions;
  QPointer<TSignInDialog> FSignInDialog;
  // Tokens that wait for their PIN, in the order they asked; the first is being asked. A token
  // asked again while it waits gets the same answer; another token never gets its PIN.
  struct TTokenPinQuestion {
    TTokenPinRequest request;
    std::vector<ITokenPinCallback> callbacks;
  };
  std::vector<TTokenPinQuestion> FTokenPinQuestions;
  // Per host: the fingerprint of the client certificate the person chose, empty for none. It
  // holds until the program ends.
  std::map<QString, QString> FClientCertificateChoices;
  // Servers that wait for a client certificate, in the order they asked; the first is being asked.
  struct TClientCertificateQuestion {
    QString host;
    int port;
    std::vector<IClientCertificateCallback> callbacks;
  };
  std::vector<TClientCertificateQuestion> FClientCertificateQuestions;
  // The failed load that the window tries again, and when.
  QString FMainFrameMethod;
  QString FFailedUrl;
  bool FFailedForm = false;
  bool FLoadFailed = false;
  bool FRetrying = false;
  TRetrySchedule FRetrySchedule;
  QTimer *FRetryTimer = nullptr;
};
