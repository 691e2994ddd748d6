// SPDX-License-Identifier: MIT
#include "window/programpages/textview.h"

#include <QTest>

// Compares whole pages built by TextViewPage: the given page start, the text with its markup signs
// escaped, then the closing tags.
class TestTextView : public QObject {
  Q_OBJECT

private slots:
  void markupCharactersAreEscapedAmpersandFirst_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("page");
    const QString prefix = "<html><body>Source:<pre>";
    const QString suffix = "</pre></body></html>";
    QTest::newRow("empty") << "" << prefix + suffix;
    QTest::newRow("signs") << "a < b > c" << prefix + "a &lt; b &gt; c" + suffix;
    QTest::newRow("double ampersand") << "x && y" << prefix + "x &amp;&amp; y" + suffix;
    // Text that already looks escaped is escaped again, so that the reader sees "&amp;" as it was
    // typed and not as "&".
    QTest::newRow("entity") << "&amp; &lt;" << prefix + "&amp;amp; &amp;lt;" + suffix;
    QTest::newRow("closing pre") << "</pre><b>" << prefix + "&lt;/pre&gt;&lt;b&gt;" + suffix;
    QTest::newRow("quotes pass") << "'\"" << prefix + "'\"" + suffix;
  }

  void markupCharactersAreEscapedAmpersandFirst() {
    QFETCH(QString, text);
    QFETCH(QString, page);
    QCOMPARE(TextViewPage("<html><body>Source:<pre>", text), page);
  }
};

QTEST_APPLESS_MAIN(TestTextView)
#include "tst_textview.moc"
