// SPDX-License-Identifier: MIT
// The main menu's entries on a right-click on the toolbar, in a build with remote debugging
// (QUILLMERE_TEST_WITH_REMOTE_DEBUGGING 1); in a build without, F12 alone.

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "tests/devcommands/browserdecoys.h"
#include "tests/support/dialogdriver.h"
#include "tests/support/e2emain.h"
#include "tests/support/httpserver.h"
#include "tests/support/loadwatch.h"
#include "tests/support/windowfixture.h"
#include "window/controls/action.h"
#include "window/controls/panel.h"
#include "window/controls/statusbar.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QSignalSpy>

namespace {

constexpr int Timeout = 30000;

// A page of two blocks, for the hover report.
const QByteArray Page = "<title>page</title><body style='margin:0'><div "
                        "style='height:200px'>text &lt;here&gt;</div><p "
                        "style='height:200px;margin:0'></p></body>";
const QString DivPath = QStringLiteral("<#document><HTML><BODY><DIV>");

struct TEntry {
  QString caption;
  QKeySequence shortcut;
  bool operator==(const TEntry &) const = default;
};

QList<TEntry> Entries(const QMenu *menu) {
  QList<TEntry> entries;
  for (const QAction *action : menu->actions())
    entries.append({action->text(), action->shortcut()});
  return entries;
}

// Counts the context-menu requests that reach a widget.
class TContextMenuWatch : public QObject {
public:
  int Count = 0;

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    Count += event->type() == QEvent::ContextMenu;
    return false;
  }
};

} // namespace

class TestToolbarMenu : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    FServer.Route("/page", TestHttpServer::Response{200, "text/html", Page, {}});
  }

  void init() {
    QVERIFY(FWindow.Open());
    FWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FWindow.Form()));
  }
  void cleanup() {
    if (QWidget *popup = QApplication::activePopupWidget())
      popup->close();
    FWindow.Close();
  }

  void aRightClickOnTheToolbarListsTheMenusEntries() {
    if (!WithMenu)
      QSKIP("a build without remote debugging has no toolbar menu");
    QMenu *menu = RightClickToolbar();
    QVERIFY(menu);
    QCOMPARE(menu, FWindow->ToolbarMenu);
    QStringList captions;
    for (const QAction *action : menu->actions())
      captions.append(action->text());
    QCOMPARE(captions, (QStringList{"&File", "&Test", "Help"}));
    QVERIFY(Entries(Submenu("&File")) ==
            (QList<TEntry>{{"Print", {}}, {"Exit", QKeySequence(Qt::CTRL | Qt::Key_Q)}}));
    QVERIFY(Entries(Submenu("&Test")) == (QList<TEntry>{{"Get source", {}},
                                                        {"Get text", {}},
                                                        {"Execute JavaScript", {}},
                                                        {"Zoom in", {}},
                                                        {"Zoom out", {}},
                                                        {"Zoom reset", {}},
                                                        {"File Scheme", {}},
                                                        {"Hook DOM", {}},
                                                        {"Show DevTools", Qt::Key_F12},
                                                        {"Debug in Chrome", {}}}));
    QVERIFY(Entries(Submenu("Help")) ==
            (QList<TEntry>{{"Documentation", {}}, {"Google group", {}}}));
    // The window itself still has no menu bar.
    QVERIFY(!FWindow->MainMenu->isVisible());
    QVERIFY(FWindow->menuWidget() != FWindow->MainMenu);
  }

  void eachEntryRunsItsCommand_data() {
    QTest::addColumn<QString>("submenu");
    QTest::addColumn<QString>("entry");
    const QList<QPair<QString, QString>> entries = {{"&File", "Print"},
                                                    {"&File", "Exit"},
                                                    {"&Test", "Get source"},
                                                    {"&Test", "Get text"},
                                                    {"&Test", "Execute JavaScript"},
                                                    {"&Test", "Zoom in"},
                                                    {"&Test", "Zoom out"},
                                                    {"&Test", "Zoom reset"},
                                                    {"&Test", "File Scheme"},
                                                    {"&Test", "Hook DOM"},
                                                    {"&Test", "Show DevTools"},
                                                    {"&Test", "Debug in Chrome"},
                                                    {"Help", "Documentation"},
                                                    {"Help", "Google group"}};
    for (const auto &[submenu, entry] : entries)
      QTest::newRow(qPrintable(entry)) << submenu << entry;
  }

  void eachEntryRunsItsCommand() {
    if (!WithMenu)
      QSKIP("a build without remote debugging has no toolbar menu");
    QFETCH(QString, submenu);
    QFETCH(QString, entry);
    TMainForm &form = *FWindow.Form();
    QVERIFY(FWindow.Load(FServer.Url("/page")));
    form.crm->Browser()->GetHost()->SetZoomLevel(1.0);
    const TBrowserDecoys decoys;
    int printDialogs = 0;
    DialogDriver<QPrintDialog> printDriver([&](QPrintDialog *dialog, int) {
      ++printDialogs;
      dialog->reject();
    });
    QStringList alerts;
    DialogDriver<QMessageBox> alertDriver([&](QMessageBox *box, int) {
      alerts.append(box->text());
      box->accept();
    });
    QSignalSpy failures(form.crm, &TBrowserControl::OnLoadError);
    QSignalSpy addresses(form.crm, &TBrowserControl::OnAddressChange);

    QVERIFY(Choose(submenu, entry));

    const auto zoomLevel = [&] { return 1.0 + form.crm->Browser()->GetHost()->GetZoomLevel(); };
    const auto failedAt = [&](const QString &address) {
      return QTest::qWaitFor(
          [&] { return !failures.isEmpty() && failures.last().at(4).toString() == address; },
          Timeout);
    };
    if (entry == "Print") {
      QTRY_COMPARE_WITH_TIMEOUT(printDialogs, 1, Timeout);
    } else if (entry == "Exit") {
      QTRY_VERIFY(!form.isVisible());
    } else if (entry == "Get source" || entry == "Get text") {
      const QString prefix = entry == "Get source" ? "Source:<html>" : "Text:text <here>";
      QTRY_VERIFY_WITH_TIMEOUT(
          FWindow.Evaluate("document.body.textContent").toString().startsWith(prefix), Timeout);
    } else if (entry == "Execute JavaScript") {
      QTRY_COMPARE_WITH_TIMEOUT(alerts, QStringList{"JavaScript execute works!"}, Timeout);
    } else if (entry == "Zoom in") {
      QTRY_COMPARE(zoomLevel(), 1.0 + 1.5);
    } else if (entry == "Zoom out") {
      QTRY_COMPARE(zoomLevel(), 1.0 + 0.5);
    } else if (entry == "Zoom reset") {
      QTRY_COMPARE(zoomLevel(), 1.0);
    } else if (entry == "File Scheme") {
      QTRY_VERIFY_WITH_TIMEOUT(
          !addresses.isEmpty() && addresses.last().at(2).toString() == "local://c/", Timeout);
    } else if (entry == "Hook DOM") {
      QVERIFY2(HoverReported(DivPath), qPrintable(form.StatusBar->SimpleText()));
    } else if (entry == "Show DevTools") {
      QVERIFY(form.debug->isVisible());
      QVERIFY(form.actDevTool->isChecked());
    } else if (entry == "Debug in Chrome") {
      QTRY_VERIFY_WITH_TIMEOUT(decoys.Running().join('\n').contains("127.0.0.1:9000/devtools/"),
                               Timeout);
    } else if (entry == "Documentation") {
      QVERIFY(failedAt("https://doc.qt.io/qt-6/qtwebengine-index.html"));
    } else if (entry == "Google group") {
      QVERIFY(failedAt("https://forum.qt.io/"));
    } else {
      QFAIL("no check for this entry");
    }
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
  }

  // Ctrl+Q belongs to the menu's Exit alone, and F12, pressed after it, marks the end of its
  // handling: the window has no menu bar, so the key does nothing, a toolbar menu that was open
  // before or not.
  void ctrlQDoesNothingAndF12ShowsThePane() {
    TMainForm &form = *FWindow.Form();
    if (WithMenu) {
      QMenu *menu = RightClickToolbar();
      QVERIFY(menu);
      QTest::keyClick(menu, Qt::Key_Escape);
      QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
      form.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&form));
    }
    QSignalSpy devTools(form.actDevTool, &QAction::triggered);
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_F12);
    QCOMPARE(devTools.count(), 1);
    QVERIFY(form.debug->isVisible());
    QVERIFY(form.isVisible());
  }

  // The right-click's handling ends within its delivery: no menu opens then, none opens later.
  void withoutRemoteDebuggingTheToolbarOffersNoMenu() {
    if (WithMenu)
      QSKIP("a build with remote debugging has the toolbar menu");
    QVERIFY(!FWindow->ToolbarMenu);
    TContextMenuWatch watch;
    FWindow->Toolbar->installEventFilter(&watch);
    QCOMPARE(RightClickToolbar(), nullptr);
    QCOMPARE(watch.Count, 1);
    QCOMPARE(FWindow->findChildren<QMenu *>(Qt::FindDirectChildrenOnly), QList<QMenu *>());
    QVERIFY(!FWindow->MainMenu->isVisible());
  }

private:
  static constexpr bool WithMenu = QUILLMERE_TEST_WITH_REMOTE_DEBUGGING;

  // A real right-click on the toolbar, beside its buttons, through the window as the windowing
  // system's are; answers the menu that it opened, if any.
  QMenu *RightClickToolbar() {
    TMainForm &form = *FWindow.Form();
    const QPoint point = form.Toolbar->mapTo(&form, QPoint(200, 10));
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, point);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
  }

  QMenu *Submenu(const QString &caption) const {
    for (QAction *action : FWindow->ToolbarMenu->actions()) {
      if (action->text() == caption)
        return action->menu();
    }
    return nullptr;
  }

  // Opens the toolbar menu and clicks the entry in the submenu, as a person would.
  bool Choose(const QString &submenuCaption, const QString &entry) {
    QMenu *menu = RightClickToolbar();
    QMenu *submenu = Submenu(submenuCaption);
    if (!menu || !submenu)
      return false;
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(submenu->menuAction()).center());
    if (!QTest::qWaitFor([submenu] { return submenu->isVisible(); }, Timeout))
      return false;
    for (QAction *action : submenu->actions()) {
      if (action->text() == entry) {
        QTest::mouseClick(submenu, Qt::LeftButton, {}, submenu->actionGeometry(action).center());
        return true;
      }
    }
    return false;
  }

  // The hover report arrives once the hook is in place: real moves between the two blocks until
  // it shows.
  bool HoverReported(const QString &path) {
    TMainForm &form = *FWindow.Form();
    QWidget *input = form.crm->focusProxy()->focusProxy();
    for (int attempt = 0; attempt < 50; ++attempt) {
      const QPoint point = attempt % 2 == 0 ? QPoint(100, 100) : QPoint(100, 400);
      QTest::mouseMove(input->window()->windowHandle(), input->mapTo(input->window(), point));
      if (QTest::qWaitFor([&] { return form.StatusBar->SimpleText() == path; }, 200))
        return true;
    }
    return false;
  }

  TestHttpServer FServer;
  WindowFixture FWindow;
};

QUILLMERE_E2E_TEST_MAIN(TestToolbarMenu)
#include "tst_toolbarmenu.moc"
