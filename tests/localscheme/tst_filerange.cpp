// SPDX-License-Identifier: MIT
#include "localscheme/filescheme.h"
#include "platform/scheme/resourcedevice.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// A response body as the runtime reads it: the reply device over a handler that has served url.
std::unique_ptr<TResourceDevice> OpenBody(const QString &fileName) {
  // Shared, because the returned device goes on reading from the handler after this function ends.
  auto handler = std::make_shared<TFileScheme>();
  const QString url = "local://c" + QString::fromLatin1(QUrl::toPercentEncoding(fileName, "/"));
  if (!handler->ProcessRequest(TSchemeRequest(url), TSchemeCallback([] {})))
    return nullptr;
  TSchemeResponse response;
  qint64 length = 0;
  QString redirectUrl;
  // The headers must be fetched before the device is built, since they supply its length.
  handler->GetResponseHeaders(response, length, redirectUrl);
  return std::make_unique<TResourceDevice>(handler, length, nullptr);
}

} // namespace

// Checks seeking and reading in a served file against the same bytes held in memory. One file of
// 196731 bytes is written at the start and serves all the tests; the shrinking test cuts a copy,
// so the original stays whole.
class TestFileRange : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY(FDir.isValid());
    // Several of the runtime's 64 KiB reads long; no two nearby positions hold the same bytes.
    for (int i = 0; i < 3 * 65536 + 123; ++i)
      FContents += static_cast<char>((i * 7919 + i / 251) % 256);
    FFileName = FDir.filePath("known.bin");
    QFile file(FFileName);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(FContents) == FContents.size());
  }

  // The positions in a row are sought one after another on the same body, so later ones start from
  // wherever the last read ended.
  void readsAfterSeeksAreExact_data() {
    QTest::addColumn<QList<qint64>>("positions");
    const qint64 size = 3 * 65536 + 123;
    QTest::newRow("start") << QList<qint64>{0};
    QTest::newRow("forward within a read") << QList<qint64>{10};
    QTest::newRow("forward over reads") << QList<qint64>{2 * 65536 + 5};
    QTest::newRow("back after forward") << QList<qint64>{2 * 65536 + 5, 3};
    QTest::newRow("back to the start from near the end") << QList<qint64>{size - 10, 0};
    QTest::newRow("forward, back, forward") << QList<qint64>{100000, 50, 150001};
    QTest::newRow("same place twice") << QList<qint64>{70000, 70000};
    QTest::newRow("last byte") << QList<qint64>{size - 1};
  }
  void readsAfterSeeksAreExact() {
    QFETCH(QList<qint64>, positions);
    const std::unique_ptr<TResourceDevice> body = OpenBody(FFileName);
    QVERIFY(body);
    QCOMPARE(body->size(), FContents.size());
    for (const qint64 position : positions) {
      QVERIFY(body->seek(position));
      QCOMPARE(body->pos(), position);
      // 70000 bytes are more than one 64 KiB read. Near the end both sides come out short: from
      // 150001 only 46730 bytes remain.
      const QByteArray read = body->read(70000);
      QCOMPARE(read.toHex(), FContents.mid(position, 70000).toHex());
    }
  }

  void seekToTheEndReadsNothing() {
    const std::unique_ptr<TResourceDevice> body = OpenBody(FFileName);
    // The position just after the last byte is valid; the next test shows that one further is not.
    QVERIFY(body->seek(FContents.size()));
    QVERIFY(body->atEnd());
    QCOMPARE(body->read(100), QByteArray());
  }

  void seekPastTheEndFailsAndDeliversNothing() {
    const std::unique_ptr<TResourceDevice> body = OpenBody(FFileName);
    QVERIFY(!body->seek(FContents.size() + 1));
    char byte;
    QCOMPARE(body->read(&byte, 1), qint64(-1));
  }

  void fileThatShrinksEndsWithAnError() {
    const QString fileName = FDir.filePath("shrinking.bin");
    QVERIFY(QFile::copy(FFileName, fileName));
    const std::unique_ptr<TResourceDevice> body = OpenBody(fileName);
    QCOMPARE(body->size(), FContents.size());
    QCOMPARE(body->read(1000), FContents.left(1000));
    // The length was already announced as 196731, so the body can no longer end properly.
    QVERIFY(QFile::resize(fileName, 70000));
    QByteArray delivered = FContents.left(1000);
    char chunk[65536];
    qint64 count = 0;
    while ((count = body->read(chunk, sizeof chunk)) > 0)
      delivered.append(chunk, count);
    // The bytes before the cut still arrive, but the end must be an error: 0 would pass the
    // shortened file off as complete.
    QCOMPARE(count, qint64(-1));
    QCOMPARE(delivered.toHex(), FContents.left(70000).toHex());
  }

private:
  QTemporaryDir FDir;
  QByteArray FContents;
  QString FFileName;
};

QTEST_GUILESS_MAIN(TestFileRange)
#include "tst_filerange.moc"
