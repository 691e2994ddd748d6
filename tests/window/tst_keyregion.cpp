// SPDX-License-Identifier: MIT
#include "window/colourkey/keyregion.h"

#include <QPainter>
#include <QRegion>
#include <QTest>

namespace {

// Wider than a few of the scan's chunks, and not a multiple of them.
const QSize Size(77, 12);
const QColor Fuchsia(0xff, 0x00, 0xff);
const QColor Page(Qt::white);

struct TPaint {
  QRect rect;
  QColor colour;
};

QImage Image(QImage::Format format) {
  QImage image(Size, format);
  image.fill(Page);
  return image;
}

void Paint(QImage &image, const QList<TPaint> &paints) {
  QPainter painter(&image);
  for (const TPaint &paint : paints)
    painter.fillRect(paint.rect, paint.colour);
}

// The region the rectangles make, built as the window's shape is.
QRegion Region(const TKeyRegion &key) {
  const std::vector<QRect> rects = key.Rects();
  QRegion region;
  region.setRects(rects.data(), int(rects.size()));
  return region;
}

QRegion Union(const QList<QRect> &rects) {
  QRegion region;
  for (const QRect &rect : rects)
    region += rect;
  return region;
}

// Same pixels; the rectangles' banding may differ.
bool SamePixels(const QRegion &a, const QRegion &b) { return (a ^ b).isEmpty(); }

} // namespace

Q_DECLARE_METATYPE(QList<TPaint>)

class TestKeyRegion : public QObject {
  Q_OBJECT

private slots:
  void keyPixelsOfAWholeImage_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QList<TPaint>>("paints");
    QTest::addColumn<QList<QRect>>("expected");
    const QImage::Format formats[] = {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32,
                                      QImage::Format_ARGB32};
    for (QImage::Format format : formats) {
      const QByteArray name = format == QImage::Format_RGB32    ? "rgb32"
                              : format == QImage::Format_ARGB32 ? "argb32"
                                                                : "premultiplied";
      QTest::newRow(name + ": no key") << format << QList<TPaint>{} << QList<QRect>{};
      QTest::newRow(name + ": a block") << format << QList<TPaint>{{QRect(10, 2, 40, 5), Fuchsia}}
                                        << QList<QRect>{QRect(10, 2, 40, 5)};
    }
    const QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("almost the key, by one in each channel")
        << format
        << QList<TPaint>{{QRect(0, 0, 20, 4), QColor(0xfe, 0x00, 0xff)},
                         {QRect(20, 0, 20, 4), QColor(0xff, 0x01, 0xff)},
                         {QRect(40, 0, 20, 4), QColor(0xff, 0x00, 0xfe)},
                         {QRect(60, 0, 17, 4), QColor(0x7f, 0x00, 0x7f)}}
        << QList<QRect>{};
    QTest::newRow("every edge and corner of the image")
        << format
        << QList<TPaint>{{QRect(0, 0, 1, 1), Fuchsia},
                         {QRect(76, 0, 1, 1), Fuchsia},
                         {QRect(0, 11, 77, 1), Fuchsia},
                         {QRect(76, 5, 1, 2), Fuchsia}}
        << QList<QRect>{QRect(0, 0, 1, 1), QRect(76, 0, 1, 1), QRect(0, 11, 77, 1),
                        QRect(76, 5, 1, 2)};
    QTest::newRow("the last pixel of a full chunk and the first of the next")
        << format << QList<TPaint>{{QRect(31, 3, 2, 1), Fuchsia}}
        << QList<QRect>{QRect(31, 3, 2, 1)};
    QTest::newRow("a shape of several bands, with a gap in a row")
        << format
        << QList<TPaint>{{QRect(5, 1, 30, 6), Fuchsia},
                         {QRect(15, 3, 5, 2), Page},
                         {QRect(50, 4, 10, 8), Fuchsia}}
        << QList<QRect>{QRect(5, 1, 30, 2), QRect(5, 3, 10, 2), QRect(20, 3, 15, 2),
                        QRect(5, 5, 30, 2), QRect(50, 4, 10, 8)};
    QTest::newRow("single pixels")
        << format
        << QList<TPaint>{{QRect(3, 3, 1, 1), Fuchsia},
                         {QRect(5, 3, 1, 1), Fuchsia},
                         {QRect(4, 4, 1, 1), Fuchsia}}
        << QList<QRect>{QRect(3, 3, 1, 1), QRect(5, 3, 1, 1), QRect(4, 4, 1, 1)};
    QTest::newRow("the whole image") << format << QList<TPaint>{{QRect(QPoint(), Size), Fuchsia}}
                                     << QList<QRect>{QRect(QPoint(), Size)};
  }

  void keyPixelsOfAWholeImage() {
    QFETCH(QImage::Format, format);
    QFETCH(QList<TPaint>, paints);
    QFETCH(QList<QRect>, expected);
    QImage image = Image(format);
    Paint(image, paints);
    QVERIFY(TKeyRegion::Reads(image.format()));
    TKeyRegion key;
    key.Reset(Size);
    QCOMPARE(key.Update(image, image.rect()), !expected.isEmpty());
    QCOMPARE(key.IsEmpty(), expected.isEmpty());
    const QRegion actual = Region(key);
    QVERIFY2(SamePixels(actual, Union(expected)),
             qPrintable(QDebug::toString(actual) + " against " + QDebug::toString(expected)));
    // Rows with the same runs are one band: a block is one rectangle, not one per row.
    QCOMPARE(int(key.Rects().size()), int(Union(expected).rectCount()));
    // Read again unchanged, nothing changes.
    QVERIFY(!key.Update(image, image.rect()));
  }

  // Only the repainted area is read again: what lies outside it is kept, and runs that cross its
  // edges are cut or joined there.
  void repaintedAreasAreReadAgain_data() {
    QTest::addColumn<QList<TPaint>>("repaint");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<QRect>>("expected");
    // Before each row: a block over columns 10 to 59 of rows 2 to 6.
    const QRect block(10, 2, 50, 5);
    QTest::newRow("part of the block repainted in the key")
        << QList<TPaint>{{QRect(20, 2, 10, 5), Fuchsia}} << QRect(20, 0, 10, 12) << false
        << QList<QRect>{block};
    QTest::newRow("an area without key pixels, before or after")
        << QList<TPaint>{{QRect(64, 0, 13, 12), Qt::blue}} << QRect(64, 0, 13, 12) << false
        << QList<QRect>{block};
    QTest::newRow("the middle of the block cleared")
        << QList<TPaint>{{QRect(20, 3, 10, 2), Page}} << QRect(20, 3, 10, 2) << true
        << QList<QRect>{QRect(10, 2, 50, 1), QRect(10, 3, 10, 2), QRect(30, 3, 30, 2),
                        QRect(10, 5, 50, 2)};
    QTest::newRow("the block grown to the right, read from inside it")
        << QList<TPaint>{{QRect(60, 2, 10, 5), Fuchsia}} << QRect(40, 2, 37, 5) << true
        << QList<QRect>{QRect(10, 2, 60, 5)};
    QTest::newRow("the block moved down")
        << QList<TPaint>{{block, Page}, {block.translated(3, 4), Fuchsia}}
        << block.united(block.translated(3, 4)) << true
        << QList<QRect>{block.translated(3, 4).intersected(QRect(QPoint(), Size))};
    QTest::newRow("the block cleared, the area reaching beyond the image")
        << QList<TPaint>{{block, Page}} << QRect(-5, -5, 200, 200) << true << QList<QRect>{};
    QTest::newRow("the block cleared outside the area: not read")
        << QList<TPaint>{{block, Page}} << QRect(0, 8, 77, 4) << false << QList<QRect>{block};
  }

  void repaintedAreasAreReadAgain() {
    QFETCH(QList<TPaint>, repaint);
    QFETCH(QRect, area);
    QFETCH(bool, changed);
    QFETCH(QList<QRect>, expected);
    QImage image = Image(QImage::Format_ARGB32_Premultiplied);
    Paint(image, {{QRect(10, 2, 50, 5), Fuchsia}});
    TKeyRegion key;
    key.Reset(Size);
    QVERIFY(key.Update(image, image.rect()));
    Paint(image, repaint);
    QCOMPARE(key.Update(image, area), changed);
    QCOMPARE(key.IsEmpty(), expected.isEmpty());
    const QRegion actual = Region(key);
    QVERIFY2(SamePixels(actual, Union(expected)),
             qPrintable(QDebug::toString(actual) + " against " + QDebug::toString(expected)));
    QCOMPARE(int(key.Rects().size()), int(Union(expected).rectCount()));
  }
};

QTEST_APPLESS_MAIN(TestKeyRegion)
#include "tst_keyregion.moc"
