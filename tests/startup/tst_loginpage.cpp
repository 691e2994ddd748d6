// SPDX-License-Identifier: MIT
// The first bytes the program sends for its login page: the start of a TLS handshake for a real
// service, a plain request where the build asks for http (QUILLMERE_SERVICE_SCHEME=http) or the
// service host is the placeholder, whose stand-ins serve plain HTTP.

#include "tests/support/programrun.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#include <vector>

namespace {

constexpr quint8 TlsHandshake = 22;
constexpr quint8 ClientHello = 1;

// Whether bytes hold a whole TLS handshake record or a whole HTTP request head.
bool Complete(const QByteArray &bytes) {
  if (bytes.size() >= 5 && quint8(bytes[0]) == TlsHandshake)
    return bytes.size() >= 5 + (quint8(bytes[3]) << 8 | quint8(bytes[4]));
  return bytes.contains("\r\n\r\n");
}

} // namespace

class TestLoginPage : public QObject {
  Q_OBJECT

private slots:
  void theLoginPageIsAskedForInTheBuildsScheme() {
    const bool overTls = QStringLiteral(QUILLMERE_TEST_SERVICE_SCHEME) == QLatin1String("https") &&
                         QStringLiteral(QUILLMERE_SERVICE_HOST) != "service.quillmere.example";
    // Takes every connection and reads it; never answers.
    QTcpServer service;
    QVERIFY(service.listen(QHostAddress::LocalHost));
    std::vector<std::unique_ptr<QTcpSocket>> connections;
    QByteArray firstBytes;
    ProgramRun run;
    run.Start(ProgramRun::Environment(service.serverPort()));
    const bool sent = QTest::qWaitFor(
        [&] {
          while (QTcpSocket *connection = service.nextPendingConnection())
            connections.emplace_back(connection);
          for (const auto &connection : connections) {
            const QByteArray bytes = connection->peek(1 << 16);
            if (Complete(bytes)) {
              firstBytes = bytes;
              return true;
            }
          }
          return false;
        },
        30000);
    QVERIFY2(sent, run.Diagnostics().constData());
    if (overTls) {
      // One handshake record whose message is a ClientHello naming the service host (SNI).
      QCOMPARE(quint8(firstBytes[0]), TlsHandshake);
      QCOMPARE(quint8(firstBytes[1]), 3);
      QCOMPARE(quint8(firstBytes[5]), ClientHello);
      QVERIFY(firstBytes.contains(QUILLMERE_SERVICE_HOST));
    } else {
      QVERIFY2(firstBytes.startsWith("GET /login.aspx HTTP/1.1\r\n"), firstBytes.constData());
      QVERIFY(firstBytes.contains("\r\nHost: " QUILLMERE_SERVICE_HOST "\r\n"));
    }
    connections.clear();
    QVERIFY2(run.CloseAndWait() == 0, run.Diagnostics().constData());
  }
};

QTEST_GUILESS_MAIN(TestLoginPage)
#include "tst_loginpage.moc"
