// SPDX-License-Identifier: MIT
#include "platform/certificates/tokenpin.h"
#include "tests/support/spokencontrols.h"
#include "window/certificates/clientcertificatedialog.h"
#include "window/certificates/tokenpindialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

namespace {

const QDateTime Until(QDate(2030, 6, 30), QTime(12, 0), Qt::UTC);

const QList<TClientCertificate> Offered{
    {QStringLiteral("Ada Example"), QStringLiteral("Example Staff CA"), Until, QStringLiteral("a")},
    {QStringLiteral("Ada Example (card)"), QStringLiteral("Example Card CA"), Until.addYears(1),
     QStringLiteral("b")}};

QStringList Row(const QTreeWidget *list, int row) {
  const QTreeWidgetItem *item = list->topLevelItem(row);
  return {item->text(0), item->text(1), item->text(2)};
}

} // namespace

class TestClientCertificateDialog : public QObject {
  Q_OBJECT

private slots:
  void listsEveryCertificateWithTheFirstChosen() {
    TClientCertificateDialog dialog(QStringLiteral("<b>service.example.org:443</b>"), Offered,
                                    nullptr);
    QVERIFY(dialog.lblPrompt->text().startsWith(QStringLiteral("<b>service.example.org:443</b>")));
    QCOMPARE(dialog.lblPrompt->textFormat(), Qt::PlainText);
    QCOMPARE(dialog.lvCertificates->topLevelItemCount(), 2);
    const auto date = [](const QDateTime &moment) {
      return QLocale::system().toString(moment.toLocalTime().date(), QLocale::LongFormat);
    };
    QCOMPARE(Row(dialog.lvCertificates, 0),
             (QStringList{QStringLiteral("Ada Example"), QStringLiteral("Example Staff CA"),
                          date(Until)}));
    QCOMPARE(Row(dialog.lvCertificates, 1),
             (QStringList{QStringLiteral("Ada Example (card)"), QStringLiteral("Example Card CA"),
                          date(Until.addYears(1))}));
    QCOMPARE(dialog.SelectedIndex(), 0);
    QVERIFY(dialog.btnUse->isDefault());
    QCOMPARE(dialog.btnUse->text(), QStringLiteral("Use"));
  }

  // Each column as wide as its widest entry, and all of them in sight.
  void columnsFitTheirContent() {
    QList<TClientCertificate> offered = Offered;
    offered.append({QStringLiteral("Ada Example, Research and Development"),
                    QStringLiteral("Example Certification Authority for Staff Cards"),
                    Until.addYears(2), QStringLiteral("c")});
    TClientCertificateDialog dialog(QStringLiteral("host"), offered, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QTreeWidget *list = dialog.lvCertificates;
    const QAbstractItemView *view = list;
    for (int column = 0; column < list->columnCount(); ++column) {
      QVERIFY2(list->columnWidth(column) >= view->sizeHintForColumn(column),
               qPrintable(list->headerItem()->text(column)));
      QVERIFY(list->columnWidth(column) >= list->header()->sectionSizeHint(column));
    }
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    QVERIFY(list->header()->sectionViewportPosition(2) + list->columnWidth(2) <=
            list->viewport()->width());
  }

  // Every control of the certificate questions has a name and a description for screen readers.
  void controlsAreNamedForScreenReaders() {
    const TClientCertificateDialog certificates(QStringLiteral("host"), Offered, nullptr);
    QCOMPARE(UnspokenControls(&certificates), QStringList());
    QCOMPARE(certificates.lvCertificates->accessibleName(), QStringLiteral("Certificates"));
    TTokenPinRequest request;
    request.TokenName = QStringLiteral("Card");
    request.Retry = true;
    const TTokenPinDialog pin(request, nullptr);
    QCOMPARE(UnspokenControls(&pin), QStringList());
    QCOMPARE(pin.edPin->accessibleName(), QStringLiteral("PIN"));
  }

  void useSendsTheChosenOne() {
    TClientCertificateDialog dialog(QStringLiteral("host"), Offered, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(dialog.lvCertificates, Qt::Key_Down);
    QCOMPARE(dialog.SelectedIndex(), 1);
    QTest::mouseClick(dialog.btnUse, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.SelectedIndex(), 1);
  }

  void escapeSendsNone() {
    TClientCertificateDialog dialog(QStringLiteral("host"), Offered, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }
};

QTEST_MAIN(TestClientCertificateDialog)
#include "tst_clientcertificatedialog.moc"
