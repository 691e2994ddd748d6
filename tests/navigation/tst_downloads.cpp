#include "platform/browser.h"
#include "platform/browsercontrol.h"
#include "platform/downloaditem.h"
#include "tests/navigation/navigationfixture.h"
#include "tests/support/e2emain.h"
#include "window/statusbar.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

// Answers the save dialog once it shows: records what it proposes, then saves to target or
// cancels. The dialog runs its own event loop, so a timer does the answering.
class SaveDialogAnswer : public QObject {
public:
  explicit SaveDialogAnswer(const QString &target) : FTarget(target) {
    connect(&FPoll, &QTimer::timeout, this, &SaveDialogAnswer::Answer);
    FPoll.start(20);
  }

  QString ProposedDirectory;
  QString ProposedFile;
  bool Answered = false;

private:
  void Answer() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
      auto *dialog = qobject_cast<QFileDialog *>(widget);
      if (!dialog || !dialog->isVisible())
        continue;
      FPoll.stop();
      ProposedDirectory = dialog->directory().absolutePath();
      ProposedFile = dialog->selectedFiles().value(0);
      Answered = true;
      if (FTarget.isEmpty()) {
        dialog->reject();
      } else {
        dialog->selectFile(FTarget);
        static_cast<QDialog *>(dialog)->accept();
      }
      return;
    }
  }

  QString FTarget;
  QTimer FPoll;
};

class TestDownloads : public NavigationFixture {
  Q_OBJECT

private slots:
  void init() {
    SetUpWindow();
    connect(FForm->crm, &TBrowserControl::OnDownloadUpdated, this,
            [this] { FStatusTexts << FForm->StatusBar->SimpleText(); });
  }
  void cleanup() {
    TearDownWindow();
    FStatusTexts.clear();
  }

  void downloadGoesWhereTheUserChose_data() {
    QTest::addColumn<QByteArray>("disposition");
    QTest::addColumn<QString>("proposedName");
    QTest::newRow("plain name") << QByteArray("attachment; filename=\"report.bin\"")
                                << "report.bin";
    QTest::newRow("hostile name") << QByteArray("attachment; filename=\"../../evil.sh\"")
                                  << "evil.sh";
  }

  void downloadGoesWhereTheUserChose() {
    QFETCH(QByteArray, disposition);
    QFETCH(QString, proposedName);
    const QByteArray body = ServeLargeFile(disposition);
    QTemporaryDir chosen;
    const QString target = chosen.filePath(QStringLiteral("saved.bin"));
    SaveDialogAnswer answer(target);
    FForm->crm->Load(FServer->Url("/file"));
    QTRY_VERIFY_WITH_TIMEOUT(answer.Answered, 20000);
    const QString programDirectory = QCoreApplication::applicationDirPath();
    QCOMPARE(answer.ProposedDirectory, programDirectory);
    QCOMPARE(answer.ProposedFile, programDirectory + u'/' + proposedName);

    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(target).size() == body.size() &&
                                  FStatusTexts.last().isEmpty(),
                              qPrintable(FStatusTexts.join(u' ')), 60000);
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll() == body);
    static const QRegularExpression percentage(QStringLiteral("^\\d+%$"));
    QVERIFY2(FStatusTexts.indexOf(percentage) >= 0, qPrintable(FStatusTexts.join(u' ')));
    QVERIFY(!QFile::exists(programDirectory + u'/' + proposedName));
  }

  void cancellingTheDialogCancelsTheDownload() {
    ServeLargeFile("attachment; filename=\"cancelled.bin\"");
    SaveDialogAnswer answer(QString{});
    FForm->crm->Load(FServer->Url("/file"));
    QTRY_VERIFY_WITH_TIMEOUT(answer.Answered, 20000);
    QTRY_VERIFY(!FStatusTexts.isEmpty() && FStatusTexts.last().isEmpty());
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + "/cancelled.bin"));
  }

private:
  // 5 MiB of varied bytes, sent slowly enough for progress to show.
  QByteArray ServeLargeFile(const QByteArray &disposition) {
    QByteArray body(5 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < body.size(); ++i)
      body[i] = static_cast<char>((i * 7 + i / 4096) & 0xff);
    TestHttpServer::Response response{
        200, "application/octet-stream", body, {{"Content-Disposition", disposition}}};
    response.chunkSize = 256 * 1024;
    response.chunkDelayMs = 40;
    FServer->Route("/file", response);
    return body;
  }

  QStringList FStatusTexts;
};

QUILLMERE_E2E_TEST_MAIN(TestDownloads)
#include "tst_downloads.moc"
