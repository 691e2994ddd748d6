// SPDX-License-Identifier: MIT
#include "platform/runtime/negotiatehosts.h"

#include <QTest>

// The runtime's patterns (checked on the runtime itself in tst_negotiate): a scheme and a whole
// host, "*" standing for any characters.
class TestNegotiateHosts : public QObject {
  Q_OBJECT

private slots:
  void entriesBecomeTheRuntimesPatterns_data() {
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("no entries") << "" << QByteArray();
    QTest::newRow("one host") << "intranet.example.org"
                              << QByteArray("--auth-server-whitelist=https://intranet.example.org");
    QTest::newRow("a domain and every host below it")
        << ".example.org"
        << QByteArray("--auth-server-whitelist=https://example.org,https://*.example.org");
    QTest::newRow("several entries")
        << ".sso.example.org;intranet.example.org"
        << QByteArray("--auth-server-whitelist=https://sso.example.org,https://*.sso.example.org,"
                      "https://intranet.example.org");
    QTest::newRow("case and a trailing dot")
        << "Intranet.Example.ORG."
        << QByteArray("--auth-server-whitelist=https://intranet.example.org");
    // The name reaches the switch in its ASCII form: "bücher" becomes "xn--bcher-kva" in both
    // patterns.
    QTest::newRow("international name")
        << QString::fromUtf8(".bücher.example")
        << QByteArray("--auth-server-whitelist=https://xn--bcher-kva.example,"
                      "https://*.xn--bcher-kva.example");
    // One bad entry costs only itself; the entry after it still becomes a pattern.
    QTest::newRow("an encoded label that does not decode is left out")
        << "xn--example-.org;intranet.example.org"
        << QByteArray("--auth-server-whitelist=https://intranet.example.org");
    // When the last entry is left out the result is empty, not a switch with an empty value.
    QTest::newRow("nothing left: no switch") << "xn--example-.org" << QByteArray();
  }

  void entriesBecomeTheRuntimesPatterns() {
    QFETCH(QString, entries);
    QFETCH(QByteArray, expected);
    // SkipEmptyParts turns the empty string of "no entries" into an empty list; without it the
    // function would get one empty entry.
    QCOMPARE(NegotiateHostsSwitch(entries.split(u';', Qt::SkipEmptyParts)), expected);
  }
};

QTEST_APPLESS_MAIN(TestNegotiateHosts)
#include "tst_negotiatehosts.moc"
