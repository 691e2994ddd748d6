// SPDX-License-Identifier: MIT
#include "tests/certificates/testauthority.h"
#include "tests/certificates/testhome.h"
#include "tests/certificates/tlsserver.h"
#include "tests/support/e2emain.h"
#include "tests/support/windowfixture.h"

#include <QTemporaryDir>
#include <QWebEnginePage>

namespace {

// The home folder and the test's trust store, outside it.
QTemporaryDir &RunFolder() {
  static QTemporaryDir folder;
  return folder;
}

QString Home() { return RunFolder().filePath(QStringLiteral("home")); }
QString Pki() { return RunFolder().filePath(QStringLiteral("pki")); }

} // namespace

// Servers whose certificates come from an authority that the system trusts, or from one it does
// not, in a home folder where the engine's certificate library never writes.
class SystemTrustTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY(QDir().mkpath(Pki()));
    QVERIFY(FSystemAuthority.Make(Pki(), QStringLiteral("system")));
    QVERIFY(FUnknownAuthority.Make(Pki(), QStringLiteral("unknown")));
    const auto trusted = FSystemAuthority.IssueServer(QStringLiteral("trusted"));
    const auto unknown = FUnknownAuthority.IssueServer(QStringLiteral("untrusted"));
    QVERIFY(FTrustedServer.Start(trusted.Certificate, trusted.Key));
    QVERIFY(FUnknownServer.Start(unknown.Certificate, unknown.Key));
    QVERIFY(FWindow.Open());
  }

  void cleanupTestCase() { FWindow.Close(); }

  void acceptsWhatTheSystemTrusts_data() {
    QTest::addColumn<bool>("trusted");
    QTest::newRow("authority in the system's trust store") << true;
    QTest::newRow("authority unknown to the system") << false;
  }

  void acceptsWhatTheSystemTrusts() {
    QFETCH(bool, trusted);
    TlsServer &server = trusted ? FTrustedServer : FUnknownServer;
    const QString path = QStringLiteral("/%1").arg(QTest::currentDataTag());
    QVERIFY(FWindow.Load(server.Url(path)));
    // The server answers a request only over a connection whose certificate the engine took.
    QCOMPARE(server.Subjects().size(), trusted ? 1 : 0);
    QCOMPARE(FWindow.MainPage()->title() == QStringLiteral("subject="), trusted);
  }

  // After secure pages and certificate errors, the home folder holds what the test put there.
  void writesNothingToTheHomeFolder() {
    QVERIFY(FWindow.Load(FTrustedServer.Url(QStringLiteral("/again"))));
    QVERIFY(FWindow.Load(FUnknownServer.Url(QStringLiteral("/again"))));
    FWindow.Close();
    QCOMPARE(TestHome::Entries(Home()), TestHome::OwnEntries());
  }

private:
  TestAuthority FSystemAuthority;
  TestAuthority FUnknownAuthority;
  TlsServer FTrustedServer;
  TlsServer FUnknownServer;
  WindowFixture FWindow;
};

int main(int argc, char *argv[]) {
  return RunEndToEndTest<SystemTrustTest>(
      argc, argv, [] { TestHome::Enter(Home(), Pki() + QStringLiteral("/system.pem")); });
}

#include "tst_systemtrust.moc"
