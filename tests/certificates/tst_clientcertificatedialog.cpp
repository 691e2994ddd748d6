// SPDX-License-Identifier: MIT
#include "window/certificates/clientcertificatedialog.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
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
