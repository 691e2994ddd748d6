// SPDX-License-Identifier: MIT
#include "platform/browser/browsercontrol.h"
#include "tests/support/e2emain.h"
#include "tests/support/spokencontrols.h"
#include "tests/support/windowfixture.h"
#include "window/controls/action.h"
#include "window/controls/actionlist.h"
#include "window/controls/panel.h"
#include "window/controls/speedbutton.h"
#include "window/controls/statusbar.h"
#include "window/find/findbar.h"
#include "window/find/findinpage.h"
#include "window/mainform.h"
#include "window/pagequestions/signindialog.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSplitter>

class TestMainWindow : public QObject {
  Q_OBJECT

private slots:
  void init() { QVERIFY(FWindow.Open()); }
  void cleanup() { FWindow.Close(); }

  // Caption and address box until the first page gives its own, as the shown window's has.
  void aNewWindowIsCaptionedAndAddressedAsDefined() {
    const TMainForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Quillmere"));
    QCOMPARE(form.edAddress->text(), QStringLiteral(QUILLMERE_SERVICE_HOST));
  }

  void layoutFollowsTheDefinition() {
    TMainForm &form = *FWindow.Form();
    QVERIFY(form.windowState() & Qt::WindowMaximized);
    const QList<TSpeedButton *> buttons = {form.BackButton, form.ForwardButton, form.HomeButton,
                                           form.ReloadButton};
    const QStringList captions = {"<-", "->", "H", "R"};
    // What a screen reader says for them: the captions are only signs.
    const QStringList spokenNames = {"Back", "Forward", "Home", "Reload"};
    for (int i = 0; i < buttons.size(); ++i) {
      QCOMPARE(buttons[i]->geometry(), QRect(24 * i, 0, 23, 22));
      QCOMPARE(buttons[i]->text(), captions[i]);
      QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(buttons[i]);
      QCOMPARE(spoken->text(QAccessible::Name), spokenNames[i]);
      const QString description = spoken->text(QAccessible::Description);
      QVERIFY2(!description.isEmpty() && description != captions[i], qPrintable(description));
      QVERIFY(buttons[i]->isVisible());
    }
    QVERIFY(!form.edAddress->isVisible());
    QVERIFY(!form.GoButton->isVisible());
    QVERIFY(!form.debug->isVisible());
    QVERIFY(!form.DevToolsSplitter->handle(1)->isVisible());
    QCOMPARE(form.crm->DefaultUrl(),
             QStringLiteral("http://" QUILLMERE_SERVICE_HOST "/login.aspx"));
    QCOMPARE(form.debug->DefaultUrl(), QStringLiteral("about:blank"));
    QVERIFY(form.StatusBar->isSizeGripEnabled());
    // The service's host does not resolve here: the status bar says so, and nothing else.
    QVERIFY2(form.StatusBar->SimpleText().startsWith("Cannot reach " QUILLMERE_SERVICE_HOST ": "),
             qPrintable(form.StatusBar->SimpleText()));
    QVERIFY(!form.MainMenu->isVisible());
    QVERIFY(form.menuWidget() != form.MainMenu);
    QVERIFY(!form.Loading());
    QVERIFY(!form.DevToolLoaded());
  }

  // Every control of the toolbar, the find bar and the sign-in question has a name and a
  // description for screen readers.
  void controlsAreNamedForScreenReaders() {
    TMainForm &form = *FWindow.Form();
    QCOMPARE(UnspokenControls(form.Toolbar), QStringList());
    QCOMPARE(UnspokenControls(form.FindInPage()->FindBar), QStringList());
    const TSignInDialog signIn(false, QStringLiteral("host"), QStringLiteral("realm"), nullptr);
    QCOMPARE(UnspokenControls(&signIn), QStringList());
  }

  void toolbarAndStatusBarKeepTheirHeightsOnResize() {
    TMainForm &form = *FWindow.Form();
    form.setWindowState(Qt::WindowNoState);
    for (const QSize size : {QSize(864, 672), QSize(1200, 800), QSize(500, 400)}) {
      form.resize(size);
      QTRY_COMPARE(form.width(), size.width());
      QTRY_COMPARE(form.Toolbar->height(), 25);
      QCOMPARE(form.StatusBar->height(), 19);
      QCOMPARE(form.Toolbar->width(), size.width());
      // The address box keeps its 25 pixels to the right edge, the go button its 0.
      QCOMPARE(form.Toolbar->width() - form.edAddress->geometry().right() - 1, 25);
      QCOMPARE(form.Toolbar->width() - form.GoButton->geometry().right() - 1, 0);
      QCOMPARE(form.edAddress->x(), 95);
      // The main browser takes everything between toolbar and status bar.
      QCOMPARE(form.crm->mapTo(&form, QPoint(0, 0)).y(), 25);
      QCOMPARE(form.crm->mapTo(&form, QPoint(0, form.crm->height())).y(), form.StatusBar->y());
    }
  }

  void actionsAreListedInOrderWithTheirCaptionsAndStates() {
    TMainForm &form = *FWindow.Form();
    const QList<TAction *> actions = form.ActionList->Actions();
    const QList<TAction *> expected = {form.actPrev,       form.actNext,          form.actHome,
                                       form.actReload,     form.actGoTo,          form.actGetSource,
                                       form.actGetText,    form.actZoomIn,        form.actZoomOut,
                                       form.actZoomReset,  form.actExecuteJS,     form.actDom,
                                       form.actDevTool,    form.actDoc,           form.actGroup,
                                       form.actFileScheme, form.actChromeDevTool, form.actPrint};
    QCOMPARE(actions, expected);
    const QStringList captions = {"<-",
                                  "->",
                                  "H",
                                  "R",
                                  ">",
                                  "Get source",
                                  "Get text",
                                  "Zoom in",
                                  "Zoom out",
                                  "Zoom reset",
                                  "Execute JavaScript",
                                  "Hook DOM",
                                  "Show DevTools",
                                  "Documentation",
                                  "Google group",
                                  "File Scheme",
                                  "Debug in Chrome",
                                  "Print"};
    for (int i = 0; i < actions.size(); ++i) {
      QCOMPARE(actions[i]->text(), captions[i]);
      QVERIFY(!actions[i]->isChecked());
      QCOMPARE(actions[i]->shortcut(),
               actions[i] == form.actDevTool ? QKeySequence(Qt::Key_F12) : QKeySequence());
    }
    QCOMPARE(form.FileMenu->title(), QStringLiteral("&File"));
    QCOMPARE(form.TestMenu->actions().size(), 10);
    QCOMPARE(form.HelpMenu->actions(), (QList<QAction *>{form.actDoc, form.actGroup}));
    QCOMPARE(form.ExitItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  }

  void ctrlQDoesNothingWhileTheWindowListsF12() {
    TMainForm &form = *FWindow.Form();
    QSignalSpy exits(form.ExitItem, &QAction::triggered);
    QSignalSpy devTools(form.actDevTool, &QAction::triggered);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_F12);
    QTRY_COMPARE(devTools.count(), 1);
    QCOMPARE(exits.count(), 0);
    QVERIFY(form.isVisible());
  }

  void navigationButtonsFollowTheBrowser() {
    TMainForm form;
    QVERIFY(!form.crm->Browser());
    QVERIFY(!form.actPrev->isEnabled());
    QVERIFY(!form.actNext->isEnabled());
    QVERIFY(!form.actHome->isEnabled());
    QVERIFY(!form.actReload->isEnabled());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.crm->Browser());
    QTRY_VERIFY(form.actHome->isEnabled());
    QTRY_VERIFY(form.actReload->isEnabled());
    QVERIFY(!form.actPrev->isEnabled());
    QVERIFY(!form.actNext->isEnabled());
  }

  void exitClosesTheWindow() {
    FWindow->ExitItem->trigger();
    QTRY_VERIFY(!FWindow->isVisible());
  }

private:
  WindowFixture FWindow;
};

QUILLMERE_E2E_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
