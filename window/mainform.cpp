// SPDX-License-Identifier: MIT
#include "window/mainform.h"

#include "platform/browser/browsercontrol.h"
#include "platform/devtools/remotedebugging.h"
#include "window/certificates/clientcertificates.h"
#include "window/certificates/systemcertificates.h"
#include "window/certificates/tokenpins.h"
#include "window/colourkey/colourkey.h"
#include "window/controls/action.h"
#include "window/controls/actionlist.h"
#include "window/controls/panel.h"
#include "window/controls/speedbutton.h"
#include "window/controls/statusbar.h"
#include "window/downloads/savedialogs.h"
#include "window/find/findbar.h"
#include "window/find/findinpage.h"
#include "window/formresend/formresend.h"
#include "window/fullscreen/fullscreen.h"
#include "window/loadfailures/loadfailures.h"
#include "window/pagequestions/pagequestions.h"
#include "window/processend/processendwatch.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

const QString ServiceHost = QStringLiteral(QUILLMERE_SERVICE_HOST);
const QString LoginPage = QStringLiteral(QUILLMERE_LOGIN_PAGE);

constexpr int DesignWidth = 864;
constexpr int DesignHeight = 672;
constexpr int DevToolsHeight = 201;

} // namespace

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Quillmere"));
  setWindowIcon(QIcon(QStringLiteral(":/quillmere.png")));
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(11);
  setFont(font);
  CreateActions();
  CreateComponents();
  CreateMainMenu();
  BindEvents();
  BindDeveloperCommands();
  BindDomHook();
  BindNavigation();
  CreateFeatures();
  resize(DesignWidth, DesignHeight);
  setWindowState(Qt::WindowMaximized);
}

TMainForm::~TMainForm() = default;

void TMainForm::CreateActions() {
  ActionList = new TActionList(this);
  actPrev = ActionList->Add(QStringLiteral("<-"), false);
  actNext = ActionList->Add(QStringLiteral("->"), false);
  actHome = ActionList->Add(QStringLiteral("H"), true);
  actReload = ActionList->Add(QStringLiteral("R"), true);
  actGoTo = ActionList->Add(QStringLiteral(">"), true);
  actGetSource = ActionList->Add(QStringLiteral("Get source"), true);
  actGetText = ActionList->Add(QStringLiteral("Get text"), true);
  actZoomIn = ActionList->Add(QStringLiteral("Zoom in"), true);
  actZoomOut = ActionList->Add(QStringLiteral("Zoom out"), true);
  actZoomReset = ActionList->Add(QStringLiteral("Zoom reset"), true);
  actExecuteJS = ActionList->Add(QStringLiteral("Execute JavaScript"), true);
  actDom = ActionList->Add(QStringLiteral("Hook DOM"), true);
  actDevTool = ActionList->Add(QStringLiteral("Show DevTools"), true);
  actDevTool->setShortcut(Qt::Key_F12);
  actDoc = ActionList->Add(QStringLiteral("Documentation"), true);
  actGroup = ActionList->Add(QStringLiteral("Google group"), true);
  actFileScheme = ActionList->Add(QStringLiteral("File Scheme"), true);
  actChromeDevTool = ActionList->Add(QStringLiteral("Debug in Chrome"), true);
  actPrint = ActionList->Add(QStringLiteral("Print"), true);
  actPrev->SetSpoken(QStringLiteral("Back"), QStringLiteral("Go back to the previous page"));
  actNext->SetSpoken(QStringLiteral("Forward"), QStringLiteral("Go forward to the next page"));
  actHome->SetSpoken(QStringLiteral("Home"), QStringLiteral("Go to the service's start page"));
  actGoTo->SetSpoken(QStringLiteral("Go"), QStringLiteral("Open the address"));
  // The window's own action list is what makes shortcuts such as F12 work without a menu.
  for (TAction *action : ActionList->Actions())
    addAction(action);
}

void TMainForm::CreateComponents() {
  auto *client = new QWidget(this);
  auto *layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  setCentralWidget(client);

  Toolbar = new TPanel(DesignWidth, 25, client);
  BackButton = new TSpeedButton(actPrev, Toolbar);
  Toolbar->Place(BackButton, QRect(0, 0, 23, 22));
  ForwardButton = new TSpeedButton(actNext, Toolbar);
  Toolbar->Place(ForwardButton, QRect(24, 0, 23, 22));
  HomeButton = new TSpeedButton(actHome, Toolbar);
  Toolbar->Place(HomeButton, QRect(48, 0, 23, 22));
  ReloadButton = new TSpeedButton(actReload, Toolbar);
  Toolbar->Place(ReloadButton, QRect(72, 0, 23, 22));
  edAddress = new QLineEdit(ServiceHost, Toolbar);
  Toolbar->Place(edAddress, QRect(95, 0, 744, 21), TPanel::Anchor::LeftRight);
  edAddress->hide();
  GoButton = new TSpeedButton(actGoTo, Toolbar);
  Toolbar->Place(GoButton, QRect(841, 0, 23, 22), TPanel::Anchor::Right);
  GoButton->hide();

  crm = new TBrowserControl(client);
  crm->SetDefaultUrl(LoginPage);
  debug = new TBrowserControl(client);
  debug->SetDefaultUrl(QStringLiteral("about:blank"));
  debug->hide();
  // The pane below the page keeps its height when the window resizes; its bar hides with it.
  DevToolsSplitter = new QSplitter(Qt::Vertical, client);
  DevToolsSplitter->setHandleWidth(3);
  DevToolsSplitter->setChildrenCollapsible(false);
  DevToolsSplitter->addWidget(crm);
  DevToolsSplitter->addWidget(debug);
  DevToolsSplitter->setStretchFactor(0, 1);
  DevToolsSplitter->setStretchFactor(1, 0);
  DevToolsSplitter->setSizes({DesignHeight, DevToolsHeight});

  layout->addWidget(Toolbar);
  layout->addWidget(DevToolsSplitter, 1);

  StatusBar = new TStatusBar(19, this);
  setStatusBar(StatusBar);
  setTabOrder(crm, edAddress);
}

void TMainForm::CreateMainMenu() {
  // Never attached to the window, so its own shortcut (Ctrl+Q) does nothing.
  MainMenu = new QMenuBar(this);
  MainMenu->hide();
  FileMenu = MainMenu->addMenu(QStringLiteral("&File"));
  FileMenu->addAction(actPrint);
  ExitItem = FileMenu->addAction(QStringLiteral("Exit"));
  ExitItem->setShortcut(Qt::CTRL | Qt::Key_Q);
  TestMenu = MainMenu->addMenu(QStringLiteral("&Test"));
  TestMenu->addActions({actGetSource, actGetText, actExecuteJS, actZoomIn, actZoomOut, actZoomReset,
                        actFileScheme, actDom, actDevTool, actChromeDevTool});
  HelpMenu = MainMenu->addMenu(QStringLiteral("Help"));
  HelpMenu->addActions({actDoc, actGroup});
  CreateToolbarMenu();
}

// The developers of the service get the commands within reach in the builds made for them; the
// window still shows no menu bar, and the menu's shortcuts stay out of the window's keys.
void TMainForm::CreateToolbarMenu() {
  if (RemoteDebugging::State() == TRemoteDebugging::Off)
    return;
  ToolbarMenu = new QMenu(this);
  ToolbarMenu->addMenu(FileMenu);
  ToolbarMenu->addMenu(TestMenu);
  ToolbarMenu->addMenu(HelpMenu);
  Toolbar->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Toolbar, &QWidget::customContextMenuRequested, this, &TMainForm::ToolbarContextMenu);
}

// Shown without an event loop of its own, so the engine and DevTools go on while it is open.
void TMainForm::ToolbarContextMenu(const QPoint &pos) {
  ToolbarMenu->popup(Toolbar->mapToGlobal(pos));
}

// Each feature hears the browser's events it needs itself; the window hands it the parts it uses.
void TMainForm::CreateFeatures() {
  FFullScreen = std::make_unique<TFullScreen>(this, crm);
  FFindInPage = std::make_unique<TFindInPage>(this, crm, debug, FFullScreen.get());
  // Below the toolbar, above the page.
  static_cast<QVBoxLayout *>(centralWidget()->layout())->insertWidget(1, FFindInPage->FindBar);
  // In full screen only the page shows; out of it, every part shows as its own state says.
  FFullScreen->HideInFullScreen(Toolbar, [] { return true; });
  FFullScreen->HideInFullScreen(FFindInPage->FindBar,
                                [this] { return FFindInPage->FindBar->IsOpen(); });
  FFullScreen->HideInFullScreen(debug, [this] { return actDevTool->isChecked(); });
  FFullScreen->HideInFullScreen(StatusBar, [] { return true; });
  FLoadFailures = std::make_unique<TLoadFailures>(crm, StatusBar, edAddress);
  FFormResend = std::make_unique<TFormResend>(this, crm);
  FPageQuestions = std::make_unique<TPageQuestions>(this, crm, StatusBar);
  FClientCertificates = std::make_unique<TClientCertificates>(this, crm);
  FTokenPins = std::make_unique<TTokenPins>(this);
  FSystemCertificates = std::make_unique<TSystemCertificates>(StatusBar);
  FSaveDialogs = std::make_unique<TSaveDialogs>(this, crm);
  FProcessEndWatch = std::make_unique<TProcessEndWatch>(crm, debug, StatusBar);
  connect(FProcessEndWatch.get(), &TProcessEndWatch::PageProcessEnded, this,
          &TMainForm::PageProcessEnded);
  connect(FProcessEndWatch.get(), &TProcessEndWatch::PaneProcessEnded, this,
          &TMainForm::PaneProcessEnded);
  FColourKey = std::make_unique<TColourKey>(this);
}

void TMainForm::BindEvents() {
  connect(ExitItem, &QAction::triggered, this, &TMainForm::ExitItemClick);
}

void TMainForm::ExitItemClick() { close(); }
