// SPDX-License-Identifier: MIT
#include "window/allowedhosts/allowedhosts.h"

#include <QTest>

// Checks the rule that decides whether a list of allowed hosts admits a host, with no window or
// server. Each row holds a list separated by semicolons, a host and the expected answer, and one
// method runs them all through AllowedHosts::ListAllows. An entry with a leading dot stands for
// the domain and what is below it, one without for that host alone. Letter case, a trailing dot
// and the ASCII or Unicode spelling of an international name make no difference.
class TestAllowedHostList : public QObject {
  Q_OBJECT

private slots:
  void listAllowsItsHostsOnly_data() {
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("allowed");
    const QString deployment = QStringLiteral(".example.org;trusted.test");
    QTest::newRow("empty list") << ""
                                << "anything.test" << true;
    QTest::newRow("exact entry") << deployment << "trusted.test" << true;
    QTest::newRow("below an exact entry") << deployment << "www.trusted.test" << false;
    QTest::newRow("leading dot: the domain") << deployment << "example.org" << true;
    QTest::newRow("leading dot: below") << deployment << "a.b.example.org" << true;
    QTest::newRow("other host") << deployment << "evil.test" << false;
    QTest::newRow("look-alike suffix") << deployment << "example.org.evil.test" << false;
    // evil-example.org and evilexample.org both end in "example.org" but not in ".example.org", so
    // a comparison of bare endings would wrongly admit them.
    QTest::newRow("look-alike prefix") << deployment << "evil-example.org" << false;
    QTest::newRow("look-alike glued") << deployment << "evilexample.org" << false;
    QTest::newRow("shorter") << deployment << "trusted" << false;
    QTest::newRow("case") << deployment << "WWW.Example.ORG" << true;
    QTest::newRow("trailing dot on the host") << deployment << "trusted.test." << true;
    QTest::newRow("trailing dot on the entry") << "trusted.test."
                                               << "trusted.test" << true;
    QTest::newRow("entry in other case") << "Trusted.TEST"
                                         << "trusted.test" << true;
    // With a list set, a host without a name matches no entry; only the empty list lets everything
    // through.
    QTest::newRow("empty host") << deployment << "" << false;
    QTest::newRow("dot alone") << deployment << "." << false;
    QTest::newRow("international name, ASCII form")
        << deployment << "xn--bcher-kva.example.org" << true;
    QTest::newRow("international entry, ASCII host")
        << QString::fromUtf8("bücher.test") << "xn--bcher-kva.test" << true;
    QTest::newRow("ASCII entry, international host")
        << "xn--bcher-kva.test" << QString::fromUtf8("BÜCHER.test") << true;
    QTest::newRow("encoded look-alike") << deployment << "xn--exmple-cua.org" << false;
    QTest::newRow("encoded label spelling plain ASCII") << "example.org"
                                                        << "xn--example-.org" << false;
    QTest::newRow("encoded look-alike below") << deployment << "www.xn--exmple-cua.org" << false;
  }

  void listAllowsItsHostsOnly() {
    QFETCH(QString, entries);
    QFETCH(QString, host);
    QFETCH(bool, allowed);
    // Skipping empty parts turns "" into a list with no entries. Otherwise it would hold one empty
    // entry, and the first row would no longer test the empty list.
    QCOMPARE(AllowedHosts::ListAllows(entries.split(u';', Qt::SkipEmptyParts), host), allowed);
  }
};

QTEST_APPLESS_MAIN(TestAllowedHostList)
#include "tst_allowedhostlist.moc"
