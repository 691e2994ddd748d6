// SPDX-License-Identifier: MIT
#include "platform/browser/browsercontrol.h"
#include "tests/devcommands/browserdecoys.h"
#include "tests/devcommands/inspectablepage.h"
#include "tests/support/devtoolsendpoint.h"
#include "tests/support/e2emain.h"
#include "tests/support/httpserver.h"
#include "tests/support/windowfixture.h"
#include "window/controls/action.h"
#include "window/controls/statusbar.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>

namespace {

const QRegularExpression FrontEndAddress(
    QStringLiteral("^http://127\\.0\\.0\\.1:9000/devtools/inspector\\.html\\?ws=127\\.0\\.0\\.1:"
                   "9000/devtools/page/([0-9A-Fa-f-]+)$"));

// The address of the page that the front end at frontEndUrl inspects.
QString InspectedAddress(const QString &frontEndUrl) {
  const QString id = FrontEndAddress.match(frontEndUrl).captured(1);
  const QJsonArray targets =
      QJsonDocument::fromJson(DevToolsEndpoint::Ask(QStringLiteral("/json/list"), 30000)).array();
  for (const QJsonValue target : targets) {
    if (target["id"].toString() == id)
      return target["url"].toString();
  }
  return QString();
}

QStringList FrontEndAddresses(const QSignalSpy &addresses) {
  QStringList found;
  for (const QList<QVariant> &change : addresses) {
    if (FrontEndAddress.match(change.at(2).toString()).hasMatch())
      found.append(change.at(2).toString());
  }
  return found;
}

} // namespace

class TestDevTools : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    FServer.Route("/page", TestHttpServer::Response{
                               200, "text/html", "<title>main</title><p>inspected</p>", {}});
    RouteInspectablePage(FServer, "/never-yields",
                         "addEventListener('load', () => setTimeout(() => { for (;;) {} }, 0));");
    FSavedPath = qgetenv("PATH");
  }

  void init() { QVERIFY(FWindow.Open()); }

  void cleanup() {
    FWindow.Close();
    qputenv("PATH", FSavedPath);
  }

  // A fresh page and the front end's own page both read "about:blank" while the address is
  // looked up: the pane must still inspect the main page.
  void f12ShowsHidesAndShowsThePaneInspectingTheMainPage_data() {
    QTest::addColumn<QString>("mainPage");
    QTest::newRow("served page") << FServer.Url("/page");
    QTest::newRow("blank page") << QStringLiteral("about:blank");
  }

  void f12ShowsHidesAndShowsThePaneInspectingTheMainPage() {
    QFETCH(QString, mainPage);
    TMainForm &form = *FWindow.Form();
    QVERIFY(FWindow.Load(mainPage));
    QSignalSpy paneAddresses(form.debug, &TBrowserControl::OnAddressChange);
    QSignalSpy paneTitles(form.debug, &TBrowserControl::OnTitleChange);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    const QList<bool> expectedShown = {true, false, true};
    for (const bool shown : expectedShown) {
      QTest::keyClick(&form, Qt::Key_F12);
      QCOMPARE(form.actDevTool->isChecked(), shown);
      QCOMPARE(form.debug->isVisible(), shown);
      // The splitter lays its handle out when it next handles its layout.
      QTRY_COMPARE(form.DevToolsSplitter->handle(1)->isVisible(), shown);
      // The pane opens 201 pixels high below the page, with a bar of 3 to drag it by.
      if (shown)
        QTRY_COMPARE(form.debug->height(), 201);
      QCOMPARE(form.DevToolsSplitter->handleWidth(), 3);
      QVERIFY(form.DevToolLoaded());
      if (shown)
        QTRY_COMPARE_WITH_TIMEOUT(FrontEndAddresses(paneAddresses).size(), 1, 30000);
    }
    // The front end connected: it names itself after what it inspects.
    QTRY_VERIFY_WITH_TIMEOUT(
        !paneTitles.isEmpty() && paneTitles.last().at(1).toString().startsWith("DevTools"), 30000);
    QCOMPARE(FrontEndAddresses(paneAddresses).size(), 1);
    QCOMPARE(InspectedAddress(FrontEndAddresses(paneAddresses).first()), mainPage);
  }

  void debugInChromeStartsTheInstalledBrowserOnTheDevToolsAddress_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("google-chrome") << QStringLiteral("google-chrome");
    QTest::newRow("chromium") << QStringLiteral("chromium");
  }

  void debugInChromeStartsTheInstalledBrowserOnTheDevToolsAddress() {
    QFETCH(QString, command);
    QVERIFY(FWindow.Load(FServer.Url("/page")));
    QTemporaryDir bin;
    const QString record = bin.filePath("record.txt");
    // Records its arguments and working directory, then appears at once and whole.
    QVERIFY(WriteScript(
        bin.filePath(command),
        "#!/bin/sh\n"
        "{ printf '%s\\n' \"$#\" \"$PWD\"; for a; do printf '%s\\n' \"$a\"; done; } "
        "> \"${0%/*}/record.tmp\" && /bin/mv \"${0%/*}/record.tmp\" \"${0%/*}/record.txt\"\n"));
    qputenv("PATH", bin.path().toLocal8Bit());

    FWindow->actChromeDevTool->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 30000);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split('\n');
    QCOMPARE(lines.value(0), QStringLiteral("1"));
    QCOMPARE(lines.value(1), bin.path());
    QVERIFY2(FrontEndAddress.match(lines.value(2)).hasMatch(), qPrintable(lines.value(2)));
    QCOMPARE(InspectedAddress(lines.value(2)), FServer.Url("/page"));
  }

  // Stand-ins under every name but those of an installed Chrome or Chromium; the command has
  // provably decided once it reports its end.
  void debugInChromeWithoutAnInstalledBrowserDoesNothing() {
    QVERIFY(FWindow.Load(FServer.Url("/page")));
    QStringList decoyNames = TBrowserDecoys::AllNames();
    decoyNames.removeIf([](const QString &name) {
      return name.startsWith("google-chrome") || name.startsWith("chromium");
    });
    const TBrowserDecoys decoys(decoyNames);
    const QWidgetList windowsBefore = QApplication::topLevelWidgets();
    const QString statusBefore = FWindow->StatusBar->SimpleText();
    QSignalSpy finished(FWindow.Form(), &TMainForm::ChromeDevToolFinished);

    FWindow->actChromeDevTool->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    QCOMPARE(decoys.Running(), QStringList());
    QCOMPARE(finished.first().at(0).toBool(), false);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore.size());
    QCOMPARE(FWindow->StatusBar->SimpleText(), statusBefore);
  }

  // The page runs on a host of its own, so its render process is its own, and never yields.
  void f12ShowsAWorkingPaneForAPageThatNeverYields() {
    const QString hungPage = QStringLiteral("http://localhost:%1/never-yields").arg(FServer.Port());
    QVERIFY(FWindow.Load(hungPage));
    TMainForm &form = *FWindow.Form();
    QSignalSpy paneTitles(form.debug, &TBrowserControl::OnTitleChange);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QSignalSpy paneAddresses(form.debug, &TBrowserControl::OnAddressChange);
    QTest::keyClick(&form, Qt::Key_F12);
    QVERIFY(form.debug->isVisible());
    // The front end connected: it names itself after the page it inspects.
    const auto titles = [&] {
      QStringList found;
      for (const QList<QVariant> &change : paneTitles)
        found.append(change.at(1).toString());
      return found;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
        titles().filter("DevTools").filter("/never-yields").size() > 0,
        qPrintable(titles().join(" | ") + " at " +
                   (paneAddresses.isEmpty() ? QString() : paneAddresses.last().at(2).toString())),
        30000);
    QTest::keyClick(&form, Qt::Key_F12);
    QVERIFY(!form.debug->isVisible());
  }

private:
  static bool WriteScript(const QString &path, const QByteArray &script) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
      return false;
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
  }

  TestHttpServer FServer;
  WindowFixture FWindow;
  QByteArray FSavedPath;
};

QUILLMERE_E2E_TEST_MAIN(TestDevTools)
#include "tst_devtools.moc"
