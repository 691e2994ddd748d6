// SPDX-License-Identifier: MIT
#include "platform/certificates/systemmodulesnotice.h"
#include "tests/certificates/softtoken.h"
#include "tests/certificates/systemstore.h"
#include "tests/certificates/testauthority.h"
#include "tests/certificates/testrun.h"
#include "tests/certificates/tlsservers.h"
#include "tests/support/e2emain.h"
#include "tests/support/windowfixture.h"
#include "window/controls/statusbar.h"

#include <QFile>
#include <QJsonObject>
#include <QWebEnginePage>

namespace {

// The servers' certificates name the address.
const QString Host = QStringLiteral("127.0.0.1");

QString Pki() { return TestRun::Path(QStringLiteral("pki")); }

TestAuthority CompanyAuthority() { return {Pki(), QStringLiteral("company")}; }

// The file whose making lets the token module finish its start.
QString ModuleRelease() { return TestRun::Path(QStringLiteral("module-release")); }

// What an administrator did before the program started: the company's authority is in the
// system's trust store, and a token module is registered whose start hangs.
bool Administer() {
  return SystemStore::InstallAuthority(CompanyAuthority()) && SoftToken::Register();
}

} // namespace

// Servers whose certificates come from an authority that the administrator installed into the
// system's trust store, or from one that nobody did, in a home folder that stays empty. A token
// module hangs as it starts, as a smart card's driver may.
class SystemTrustTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    // The status bar's line as the notice left it: the line of a later event, such as the
    // failed load of the service's page (its host does not resolve in tests), replaces it.
    connect(
        TSystemModulesNotice::Instance(), &TSystemModulesNotice::NotLoadedInTime, this,
        [this] { FNoticeLine = FWindow.Form() ? FWindow->StatusBar->SimpleText() : QString(); },
        Qt::QueuedConnection);
    QVERIFY(FUnknownAuthority.Make());
    const auto trusted = FCompanyAuthority.IssueServer(QStringLiteral("trusted"));
    const auto unknown = FUnknownAuthority.IssueServer(QStringLiteral("untrusted"));
    QVERIFY(!trusted.Certificate.isEmpty() && !unknown.Certificate.isEmpty());
    QVERIFY(FServers.Start(
        {QJsonObject{{"name", "trusted"}, {"cert", trusted.Certificate}, {"key", trusted.Key}},
         QJsonObject{{"name", "unknown"}, {"cert", unknown.Certificate}, {"key", unknown.Key}}}));
    QVERIFY(FWindow.Open());
  }

  void cleanupTestCase() {
    FWindow.Close();
    QFile release(ModuleRelease());
    QVERIFY(release.open(QIODevice::WriteOnly));
  }

  // Secure pages wait for the system's modules a few seconds at most: the first one comes
  // without the hanging module, with the system's trust, and the status bar says what is missing.
  void firstSecurePageGoesOnWithoutAHangingModule() {
    QVERIFY(FWindow.Load(FServers.Url(QStringLiteral("trusted"), Host, QStringLiteral("/first"))));
    QCOMPARE(FServers.Requests(QStringLiteral("trusted"), Host, QStringLiteral("/first")).size(),
             1);
    QTRY_VERIFY2_WITH_TIMEOUT(FNoticeLine.contains(QStringLiteral(
                                  "The company's certificates on smart cards could not be loaded")),
                              qPrintable(FNoticeLine), WindowFixture::Timeout);
  }

  void acceptsWhatTheSystemTrusts_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("authority installed by the administrator") << "trusted" << true;
    QTest::newRow("authority unknown to the system") << "unknown" << false;
  }

  void acceptsWhatTheSystemTrusts() {
    QFETCH(QString, server);
    QFETCH(bool, trusted);
    QVERIFY(FWindow.Load(FServers.Url(server, Host, QStringLiteral("/"))));
    // The server answers a request only over a connection whose certificate the engine took.
    QCOMPARE(FServers.Requests(server, Host, QStringLiteral("/")).size(), trusted ? 1 : 0);
    if (trusted)
      QCOMPARE(FWindow.MainPage()->title(), QStringLiteral("No certificate"));
  }

  // After secure pages and certificate errors, the home folder is as empty as it was.
  void writesNothingToTheHomeFolder() {
    QVERIFY(FWindow.Load(FServers.Url(QStringLiteral("trusted"), Host, QStringLiteral("/again"))));
    QVERIFY(FWindow.Load(FServers.Url(QStringLiteral("unknown"), Host, QStringLiteral("/again"))));
    FWindow.Close();
    QCOMPARE(TestRun::HomeEntries(), QStringList());
  }

private:
  const TestAuthority FCompanyAuthority = CompanyAuthority();
  const TestAuthority FUnknownAuthority{Pki(), QStringLiteral("unknown")};
  TlsServers FServers;
  WindowFixture FWindow;
  QString FNoticeLine;
};

int main(int argc, char *argv[]) {
  return RunEndToEndTest<SystemTrustTest>(
      argc, argv,
      [] {
        TestRun::EnterFreshHome();
        SoftToken::Configure(TestRun::Path(QStringLiteral("token")));
        SoftToken::HoldStartUntil(ModuleRelease());
      },
      Administer);
}

#include "tst_systemtrust.moc"
