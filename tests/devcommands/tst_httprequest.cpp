// SPDX-License-Identifier: MIT
#include "platform/devtools/httprequesthead.h"
#include "platform/devtools/httprequeststream.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The requests that a client of the DevTools port sends, as the gateway reads them.
class TestHttpRequest : public QObject {
  Q_OBJECT

private slots:
  // The heads go straight to THttpRequestHead::Parse, without the stream. Parse judges the text
  // only, so a row expects an empty optional and not a status code.
  void headsAreReadStrictly_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("wellFormed");
    QTest::newRow("a request") << "GET /json/version HTTP/1.1\r\nHost: 127.0.0.1:9000\r\n\r\n"_ba
                               << true;
    // A request line and an empty line are enough: no field is required, not even Host.
    QTest::newRow("HTTP/1.0") << "GET / HTTP/1.0\r\n\r\n"_ba << true;
    // The last four bytes are still a proper CRLF CRLF, so it is the bare LFs before them that
    // must get the head refused.
    QTest::newRow("bare line ends") << "GET / HTTP/1.1\nHost: x\n\r\n\r\n"_ba << false;
    // A line that starts with a space would continue the value before it. The parser has to refuse
    // it, not join the two lines.
    QTest::newRow("a folded field") << "GET / HTTP/1.1\r\nHost: x\r\n more\r\n\r\n"_ba << false;
    QTest::newRow("a space in the target") << "GET /a b HTTP/1.1\r\n\r\n"_ba << false;
    QTest::newRow("another version") << "GET / HTTP/2.0\r\n\r\n"_ba << false;
    QTest::newRow("a name that is no token") << "GET / HTTP/1.1\r\nHo st: x\r\n\r\n"_ba << false;
    QTest::newRow("a field without colon") << "GET / HTTP/1.1\r\nHost\r\n\r\n"_ba << false;
    QTest::newRow("a NUL in a value")
        << QByteArray("GET / HTTP/1.1\r\nHost: \0x\r\n\r\n", 31) << false;
    QTest::newRow("a lone CR") << "GET / HTTP/1.1\r\nHost: a\rb\r\n\r\n"_ba << false;
  }

  void headsAreReadStrictly() {
    QFETCH(QByteArray, head);
    QFETCH(bool, wellFormed);
    QCOMPARE(THttpRequestHead::Parse(head).has_value(), wellFormed);
  }

  void headsSayUpgradeAndBody_data() {
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<bool>("upgrade");
    QTest::addColumn<qint64>("body"); // -1: cannot be read
    QTest::newRow("none") << ""_ba << false << qint64(0);
    // The value is matched without regard to case, and Upgrade counts as one entry in a list of
    // Connection options.
    QTest::newRow("a WebSocket") << "Upgrade: WebSocket\r\nConnection: keep-alive, Upgrade\r\n"_ba
                                 << true << qint64(0);
    QTest::newRow("an upgrade without Connection")
        << "Upgrade: websocket\r\n"_ba << false << qint64(0);
    QTest::newRow("a length") << "Content-Length: 12\r\n"_ba << false << qint64(12);
    // Even two equal lengths leave the body unreadable; the parser does not pick one of them.
    QTest::newRow("two lengths") << "Content-Length: 1\r\nContent-Length: 1\r\n"_ba << false
                                 << qint64(-1);
    QTest::newRow("a signed length") << "Content-Length: -1\r\n"_ba << false << qint64(-1);
    // Twenty digits exceed the largest qint64, 9223372036854775807, so the result must be no
    // length, not a wrapped or clipped one.
    QTest::newRow("a length too long to read")
        << "Content-Length: 99999999999999999999\r\n"_ba << false << qint64(-1);
    QTest::newRow("chunks") << "Transfer-Encoding: chunked\r\n"_ba << false << qint64(-1);
  }

  void headsSayUpgradeAndBody() {
    QFETCH(QByteArray, fields);
    QFETCH(bool, upgrade);
    QFETCH(qint64, body);
    // Each fields value ends its own lines with CRLF, so the last CRLF here is the empty line that
    // closes the head, also when fields is empty.
    const std::optional<THttpRequestHead> head =
        THttpRequestHead::Parse("GET / HTTP/1.1\r\n" + fields + "\r\n");
    QVERIFY(head);
    QCOMPARE(head->IsWebSocketUpgrade(), upgrade);
    QCOMPARE(head->BodyLength().value_or(-1), body);
  }

  // What goes on to the runtime, fed in pieces of every size.
  void streamForwardsWholeRequestsOnly_data() {
    // sent is all that the client writes, forwarded is what Take may hand on in total, and refusal
    // is the HTTP status that the stream ends with, 0 for none.
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("forwarded");
    QTest::addColumn<int>("refusal");
    const QByteArray get = "GET /json HTTP/1.1\r\nHost: x\r\n\r\n";
    const QByteArray put = "PUT /json/new HTTP/1.1\r\nContent-Length: 4\r\n\r\nbody";
    const QByteArray upgrade =
        "GET /devtools/page/1 HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n";
    QTest::newRow("one request") << get << get << 0;
    QTest::newRow("requests kept alive") << get + put + get << get + put + get << 0;
    // The first 20 bytes are the request line with its CRLF. An unfinished head is held back, but
    // it is no error.
    QTest::newRow("half a head") << get.left(20) << QByteArray() << 0;
    // After the head of an upgrade the bytes are WebSocket frames, so they must pass unread, even
    // where they look like a malformed head.
    QTest::newRow("an upgrade, then anything") << upgrade + "\x81\xff garbage\r\n\r\n"
                                               << upgrade + "\x81\xff garbage\r\n\r\n"
                                               << 0;
    // The refusal is final: the good request that follows the bad head is not forwarded either.
    QTest::newRow("a bad head after a good one") << get + "GET /\r\n\r\n" + get << get << 400;
    // The head never ends, so the stream must refuse it by the bytes held so far, 219 against a
    // limit of 128.
    QTest::newRow("a head too long")
        << get + "GET / HTTP/1.1\r\nX: " + QByteArray(200, 'a') << get << 431;
    // The announced 101 bytes are one over the limit of 100, so the refusal comes from the head
    // alone, before any byte of the body.
    QTest::newRow("a body too long")
        << "PUT / HTTP/1.1\r\nContent-Length: 101\r\n\r\n"_ba << QByteArray() << 413;
    QTest::newRow("chunks") << "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n"_ba
                            << QByteArray() << 501;
  }

  void streamForwardsWholeRequestsOnly() {
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, forwarded);
    QFETCH(int, refusal);
    // Every piece size is tried, from single bytes to all at once, so that line ends, heads and
    // bodies get split at many places. Each size needs a new stream, because a stream keeps its
    // state and its refusal.
    for (qsizetype piece = 1; piece <= sent.size(); ++piece) {
      THttpRequestStream stream(128, 100);
      QByteArray out;
      // The last piece may be shorter: 31 bytes in pieces of 4 make seven pieces and one of 3.
      // Without std::min, sliced would reach past the end.
      for (qsizetype at = 0; at < sent.size(); at += piece)
        out += stream.Take(QByteArrayView(sent).sliced(at, std::min(piece, sent.size() - at)));
      QCOMPARE(out, forwarded);
      QCOMPARE(stream.Refusal(), refusal);
    }
  }
};

QTEST_GUILESS_MAIN(TestHttpRequest)
#include "tst_httprequest.moc"
