#include "window/main.h"

#include "platform/browsercontrol.h"
#include "window/action.h"
#include "window/actionlist.h"
#include "window/edit.h"
#include "window/panel.h"
#include "window/speedbutton.h"
#include "window/splitter.h"
#include "window/statusbar.h"

#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

const QString ServiceHost = QStringLiteral(QUILLMERE_SERVICE_HOST);
const QString LoginPage = QStringLiteral("http://" QUILLMERE_SERVICE_HOST "/login.aspx");

constexpr int DesignWidth = 864;
constexpr int DesignHeight = 672;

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
  BindProcessEnd();
  BindPageQuestions();
  resize(DesignWidth, DesignHeight);
  setWindowState(Qt::WindowMaximized);
  FormCreate();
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

  Panel1 = new TPanel(DesignWidth, 25, client);
  SpeedButton1 = new TSpeedButton(actPrev, Panel1);
  Panel1->Place(SpeedButton1, QRect(0, 0, 23, 22));
  SpeedButton2 = new TSpeedButton(actNext, Panel1);
  Panel1->Place(SpeedButton2, QRect(24, 0, 23, 22));
  SpeedButton3 = new TSpeedButton(actHome, Panel1);
  Panel1->Place(SpeedButton3, QRect(48, 0, 23, 22));
  SpeedButton4 = new TSpeedButton(actReload, Panel1);
  Panel1->Place(SpeedButton4, QRect(72, 0, 23, 22));
  edAddress = new TEdit(ServiceHost, Panel1);
  Panel1->Place(edAddress, QRect(95, 0, 744, 21), TPanel::Anchor::LeftRight);
  edAddress->hide();
  SpeedButton5 = new TSpeedButton(actGoTo, Panel1);
  Panel1->Place(SpeedButton5, QRect(841, 0, 23, 22), TPanel::Anchor::Right);
  SpeedButton5->hide();

  crm = new TBrowserControl(client);
  crm->SetDefaultUrl(LoginPage);
  debug = new TBrowserControl(client);
  debug->SetDefaultUrl(QStringLiteral("about:blank"));
  debug->setFixedHeight(201);
  debug->hide();
  Splitter1 = new TSplitter(debug, 3, client);
  Splitter1->hide();

  layout->addWidget(Panel1);
  layout->addWidget(crm, 1);
  layout->addWidget(Splitter1);
  layout->addWidget(debug);

  StatusBar = new TStatusBar(19, this);
  setStatusBar(StatusBar);
  setTabOrder(crm, edAddress);
}

void TMainForm::CreateMainMenu() {
  // Defined for completeness but never attached, so its own shortcut (Ctrl+Q) does nothing.
  MainMenu = new QMenuBar(this);
  MainMenu->hide();
  File1 = MainMenu->addMenu(QStringLiteral("&File"));
  File1->addAction(actPrint);
  Exit1 = File1->addAction(QStringLiteral("Exit"));
  Exit1->setShortcut(Qt::CTRL | Qt::Key_Q);
  est1 = MainMenu->addMenu(QStringLiteral("&Test"));
  est1->addActions({actGetSource, actGetText, actExecuteJS, actZoomIn, actZoomOut, actZoomReset,
                    actFileScheme, actDom, actDevTool, actChromeDevTool});
  Help1 = MainMenu->addMenu(QStringLiteral("Help"));
  Help1->addActions({actDoc, actGroup});
}

void TMainForm::BindEvents() { connect(Exit1, &QAction::triggered, this, &TMainForm::Exit1Click); }

void TMainForm::FormCreate() {
  FLoading = false;
  FDevToolLoaded = false;
}

void TMainForm::Exit1Click() { close(); }
