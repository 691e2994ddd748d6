// SPDX-License-Identifier: MIT
#include "platform/browser/urlparts.h"
#include "window/downloads/downloadname.h"

#include <QTest>

class TestUrlPartsAndDownloadName : public QObject {
  Q_OBJECT

private slots:
  void parseSplitsUrls_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QStringList>("parts"); // scheme, username, password, host, port, path, query
    QTest::newRow("port, path, query")
        << "http://home:8080/a/b?x=1" << true
        << QStringList{"http", "", "", "home", "8080", "/a/b", "x=1"};
    QTest::newRow("credentials") << "https://ann:s%20cret@home/p" << true
                                 << QStringList{"https", "ann", "s%20cret", "home", "", "/p", ""};
    QTest::newRow("host is case-folded")
        << "http://HOME/" << true << QStringList{"http", "", "", "home", "", "/", ""};
    QTest::newRow("local scheme") << "local://c/dir/" << true
                                  << QStringList{"local", "", "", "c", "", "/dir/", ""};
    QTest::newRow("relative") << "/a/b" << false << QStringList();
    QTest::newRow("not a URL") << "http://[broken" << false << QStringList();
    QTest::newRow("empty") << "" << false << QStringList();
  }

  void parseSplitsUrls() {
    QFETCH(QString, url);
    QFETCH(bool, parsed);
    QFETCH(QStringList, parts);
    TUrlParts result;
    result.spec = QStringLiteral("untouched");
    QCOMPARE(ParseUrl(url, result), parsed);
    QCOMPARE(result.spec, QStringLiteral("untouched"));
    if (parsed)
      QCOMPARE((QStringList{result.scheme, result.username, result.password, result.host,
                            result.port, result.path, result.query}),
               parts);
  }

  void createComposesUrls_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("newHost");
    QTest::addColumn<QString>("expected");
    QTest::newRow("everything but the host survives")
        << "http://ann:pw@home:8080/a/b?x=1&y=%20#frag"
        << "public.example"
        << "http://ann:pw@public.example:8080/a/b?x=1&y=%20";
    QTest::newRow("encoded path") << "http://home/a%2Fb/c%20d"
                                  << "public.example"
                                  << "http://public.example/a%2Fb/c%20d";
    QTest::newRow("invalid host") << "http://home/"
                                  << "bad host"
                                  << "";
  }

  void createComposesUrls() {
    QFETCH(QString, url);
    QFETCH(QString, newHost);
    QFETCH(QString, expected);
    TUrlParts parts;
    QVERIFY(ParseUrl(url, parts));
    parts.host = newHost;
    QCOMPARE(CreateUrl(parts), expected);
  }

  void createPrefersSpecAndFailsEmpty() {
    TUrlParts parts;
    parts.spec = QStringLiteral("http://example.test/x");
    parts.host = QStringLiteral("ignored.test");
    QCOMPARE(CreateUrl(parts), QStringLiteral("http://example.test/x"));
    QCOMPARE(CreateUrl(TUrlParts()), QString());
    TUrlParts badPort;
    QVERIFY(ParseUrl(QStringLiteral("http://home/"), badPort));
    badPort.port = QStringLiteral("http");
    QCOMPARE(CreateUrl(badPort), QString());
  }

  void downloadNamesAreBare_data() {
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("bare");
    QTest::newRow("plain") << "report.pdf"
                           << "report.pdf";
    QTest::newRow("parent directories") << "../../evil.sh"
                                        << "evil.sh";
    QTest::newRow("absolute") << "/etc/passwd"
                              << "passwd";
    QTest::newRow("backslashes") << "..\\..\\evil.bat"
                                 << "evil.bat";
    QTest::newRow("dots in a name") << "a..b.txt"
                                    << "a..b.txt";
    QTest::newRow("only parent") << ".."
                                 << "download";
    QTest::newRow("ends in separator") << "dir/"
                                       << "download";
    QTest::newRow("empty") << ""
                           << "download";
  }

  void downloadNamesAreBare() {
    QFETCH(QString, suggested);
    QFETCH(QString, bare);
    QCOMPARE(BareFileName(suggested), bare);
  }
};

QTEST_GUILESS_MAIN(TestUrlPartsAndDownloadName)
#include "tst_urlpartsanddownloadname.moc"
