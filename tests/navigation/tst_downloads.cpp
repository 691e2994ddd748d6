// SPDX-License-Identifier: MIT
#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "platform/callbacks/downloaditem.h"
#include "tests/support/dialogdriver.h"
#include "tests/support/e2emain.h"
#include "tests/support/enginepulse.h"
#include "tests/support/httpserver.h"
#include "tests/support/spokencontrols.h"
#include "tests/support/windowfixture.h"
#include "window/controls/statusbar.h"

#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWebEnginePage>

#include <unistd.h>

#include <memory>

namespace {

constexpr int Timeout = 30000;
constexpr qint64 MiB = 1024 * 1024;

// A page whose title beats, with a link to the download at /file.
const QByteArray BeatingPage =
    "<a id=download href='/file'>file</a><script>" + BeatingTitleScript("beat") + "</script>";

// What the save dialog showed, and what the engine did while it was open.
struct SaveDialogSeen {
  QString proposedDirectory;
  QString proposedFile;
  EnginePulse pulse;
  // Its controls that a screen reader would leave without a name or a description.
  QStringList unspoken;
};

// Saves to target from the dialog as a person would type it; an empty target cancels.
void Answer(QFileDialog *dialog, const QString &target) {
  if (target.isEmpty()) {
    dialog->reject();
    return;
  }
  dialog->selectFile(target);
  // selectFile leaves the name box alone once it has the focus, as after a while it has.
  if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
    name->setText(QFileInfo(target).fileName());
  static_cast<QDialog *>(dialog)->accept();
}

// The files below directory, at any depth.
QStringList FilesBelow(const QString &directory) {
  QStringList files;
  QDirIterator found(directory, QDir::Files | QDir::Hidden | QDir::System,
                     QDirIterator::Subdirectories);
  while (found.hasNext())
    files.append(found.next());
  return files;
}

// The files below the temporary folder but outside chosen, a folder made there for the test's own
// files.
QStringList TemporaryFilesBesides(const QTemporaryDir &chosen) {
  QStringList files = FilesBelow(QDir::tempPath());
  files.removeIf([&chosen](const QString &file) { return file.startsWith(chosen.path() + u'/'); });
  return files;
}

} // namespace

class TestDownloads : public QObject {
  Q_OBJECT

private slots:
  void init() {
    FServer = std::make_unique<TestHttpServer>();
    FServer->Route("/beating", TestHttpServer::Response{200, "text/html", BeatingPage, {}});
    QVERIFY(FWindow.Open());
    connect(FWindow->crm, &TBrowserControl::OnDownloadUpdated, this,
            [this] { FStatusTexts << FWindow->StatusBar->SimpleText(); });
  }
  void cleanup() {
    FWindow.Close();
    FServer.reset();
    FStatusTexts.clear();
  }

  // While the dialog is open, the engine goes on: its DevTools server answers and the page's
  // timer runs. The download then leaves its private file for the chosen one.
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
    SaveDialogSeen seen;
    DialogDriver<QFileDialog> driver([&](QFileDialog *dialog, int) {
      seen = Look(dialog);
      Answer(dialog, target);
    });
    QVERIFY(StartDownloadFromPage());
    QTRY_COMPARE_WITH_TIMEOUT(driver.Count(), 1, Timeout);
    const QString programDirectory = QCoreApplication::applicationDirPath();
    QCOMPARE(seen.proposedDirectory, programDirectory);
    QCOMPARE(seen.proposedFile, programDirectory + u'/' + proposedName);
    QVERIFY(seen.pulse.devToolsAnswered);
    QVERIFY(seen.pulse.pageBeat);
    QCOMPARE(seen.unspoken, QStringList());

    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(target).size() == body.size() &&
                                  FStatusTexts.last().isEmpty(),
                              qPrintable(FStatusTexts.join(u' ')), 60000);
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll() == body);
    static const QRegularExpression percentage(QStringLiteral("^\\d+%$"));
    QVERIFY2(FStatusTexts.indexOf(percentage) >= 0, qPrintable(FStatusTexts.join(u' ')));
    QVERIFY(!QFile::exists(programDirectory + u'/' + proposedName));
    QCOMPARE(TemporaryFilesBesides(chosen), QStringList());
    QCOMPARE(driver.Count(), 1);
  }

  // The body stops after its first piece until the end of the test: the download cannot have
  // finished when the dialog is cancelled. While the dialog is open, the engine goes on.
  void cancellingTheDialogCancelsTheDownload() {
    TestHttpServer::Response response = LargeFile("attachment; filename=\"cancelled.bin\"");
    response.held = true;
    response.heldAfterBytes = response.chunkSize;
    FServer->Route("/file", response);
    SaveDialogSeen seen;
    DialogDriver<QFileDialog> driver([&](QFileDialog *dialog, int) {
      seen = Look(dialog);
      Answer(dialog, QString());
    });
    QVERIFY(StartDownloadFromPage());
    QTRY_COMPARE_WITH_TIMEOUT(driver.Count(), 1, Timeout);
    QVERIFY(seen.pulse.devToolsAnswered);
    QVERIFY(seen.pulse.pageBeat);

    // The runtime hung up on the server before the body was out.
    QTRY_VERIFY_WITH_TIMEOUT(FServer->AnswerCutShort("/file"), Timeout);
    QTRY_VERIFY(!FStatusTexts.isEmpty() && FStatusTexts.last().isEmpty());
    QVERIFY(!QFile::exists(seen.proposedFile));
    QCOMPARE(FilesBelow(QDir::tempPath()), QStringList());
    QCOMPARE(driver.Count(), 1);
  }

  // The server announces 5 MiB and breaks off after 1 MiB, while the dialog is still open or
  // once the download has its file.
  void brokenOffDownloadSaysItFailedAndLeavesNoCompleteFile_data() {
    QTest::addColumn<bool>("beforeTheAnswer");
    QTest::newRow("before the dialog is answered") << true;
    QTest::newRow("after the dialog is answered") << false;
  }

  void brokenOffDownloadSaysItFailedAndLeavesNoCompleteFile() {
    QFETCH(bool, beforeTheAnswer);
    // Until released, only the first piece goes out, which the runtime needs to start the
    // download. Every request, the runtime's own retries included, gets the same answer.
    const auto released = std::make_shared<bool>(beforeTheAnswer);
    FServer->Route("/file", [released](const TestHttpServer::Request &) {
      TestHttpServer::Response response = Download(5 * MiB, QByteArray(MiB, 'x'));
      response.held = !*released;
      response.heldAfterBytes = response.chunkSize;
      return response;
    });
    QTemporaryDir chosen;
    const QString target = chosen.filePath(QStringLiteral("saved.bin"));
    DialogDriver<QFileDialog> driver(
        [&](QFileDialog *dialog, int) { Answer(dialog, target); },
        [&] { return !beforeTheAnswer || FServer->AnswerEnded("/file"); });
    FWindow->crm->Load(FServer->Url("/file"));
    QTRY_COMPARE_WITH_TIMEOUT(driver.Count(), 1, Timeout);
    *released = true;
    FServer->Release();
    QTRY_VERIFY_WITH_TIMEOUT(FServer->AnswerEnded("/file"), Timeout);
    QVERIFY2(SaysItFailed("saved.bin", "the connection broke off"),
             qPrintable(FStatusTexts.join(u'|')));
    QCOMPARE(CompleteFilesIn(chosen.path(), "saved.bin"), QStringList());
  }

  void downloadIntoAnUnwritableDirectorySaysItFailed() {
    // Root writes into any directory of an ordinary file system, but not into the kernel's.
    QTemporaryDir temporary;
    const QString directory = ::geteuid() == 0 ? QStringLiteral("/sys/kernel") : temporary.path();
    QVERIFY(QFile::setPermissions(temporary.path(), QFile::ReadOwner | QFile::ExeOwner));
    FServer->Route("/file", Download(5 * MiB, QByteArray(5 * MiB, 'x')));
    DialogDriver<QFileDialog> driver([&](QFileDialog *dialog, int) {
      Answer(dialog, directory + QStringLiteral("/saved.bin"));
    });
    FWindow->crm->Load(FServer->Url("/file"));
    QTRY_COMPARE_WITH_TIMEOUT(driver.Count(), 1, Timeout);
    QVERIFY2(SaysItFailed("saved.bin", "the file cannot be written there"),
             qPrintable(FStatusTexts.join(u'|')));
    QCOMPARE(CompleteFilesIn(directory, "saved.bin"), QStringList());
  }

  void downloadOfUnknownSizeShowsTheBytesReceived() {
    const QByteArray body(2 * MiB, 'x');
    FServer->Route("/file", Download(-1, body));
    QTemporaryDir chosen;
    const QString target = chosen.filePath(QStringLiteral("saved.bin"));
    DialogDriver<QFileDialog> driver([&](QFileDialog *dialog, int) { Answer(dialog, target); });
    FWindow->crm->Load(FServer->Url("/file"));
    QTRY_COMPARE_WITH_TIMEOUT(driver.Count(), 1, Timeout);
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(target).size() == body.size() &&
                                  FStatusTexts.last().isEmpty(),
                              qPrintable(FStatusTexts.join(u'|')), 60000);
    static const QRegularExpression bytes(QStringLiteral("^[0-9][0-9,.\\s\u00a0\u202f]* bytes$"));
    QVERIFY2(FStatusTexts.indexOf(bytes) >= 0, qPrintable(FStatusTexts.join(u'|')));
    QVERIFY2(!FStatusTexts.join(u'|').contains(u'%'), qPrintable(FStatusTexts.join(u'|')));
  }

private:
  // Loads the beating page and follows its link to /file, as a person would click it.
  bool StartDownloadFromPage() {
    if (!FWindow.Load(FServer->Url(QStringLiteral("/beating"))))
      return false;
    FWindow.MainPage()->runJavaScript(
        QStringLiteral("document.getElementById('download').click()"));
    return true;
  }

  // What the open dialog proposes, and whether the engine goes on meanwhile.
  SaveDialogSeen Look(QFileDialog *dialog) {
    return {dialog->directory().absolutePath(), dialog->selectedFiles().value(0),
            TakePulse(FWindow->crm), UnspokenControls(dialog)};
  }

  // The download ended with the failure in the status bar, and said nothing after it.
  bool SaysItFailed(const QString &name, const QString &reason) {
    const QString expected = QStringLiteral("The download of %1 failed: %2.").arg(name, reason);
    return QTest::qWaitFor(
               [&] { return !FStatusTexts.isEmpty() && FStatusTexts.last() == expected; },
               Timeout) &&
           FWindow->StatusBar->SimpleText() == expected;
  }

  // The files in directory under name, or under a name that starts with it, other than what the
  // runtime keeps to continue a download and names partial.
  static QStringList CompleteFilesIn(const QString &directory, const QString &name) {
    QStringList files = QDir(directory).entryList({name + u'*'}, QDir::Files);
    files.removeAll(name + QStringLiteral(".download"));
    return files;
  }

  // A download of body (as file.bin) that announces announcedBytes (none when negative) and
  // closes its connection after the body, in paced pieces of 64 KiB.
  static TestHttpServer::Response Download(qint64 announcedBytes, const QByteArray &body) {
    TestHttpServer::Response response{
        200,
        "application/octet-stream",
        body,
        {{"Content-Disposition", "attachment; filename=\"file.bin\""}}};
    response.announcedLength = announcedBytes;
    response.closeAfterBody = true;
    response.chunkSize = 64 * 1024;
    response.chunkDelayMs = 10;
    return response;
  }

  // 5 MiB of varied bytes, sent slowly enough for progress to show.
  static TestHttpServer::Response LargeFile(const QByteArray &disposition) {
    QByteArray body(5 * MiB, Qt::Uninitialized);
    for (qsizetype i = 0; i < body.size(); ++i)
      body[i] = static_cast<char>((i * 7 + i / 4096) & 0xff);
    TestHttpServer::Response response{
        200, "application/octet-stream", body, {{"Content-Disposition", disposition}}};
    response.chunkSize = 256 * 1024;
    response.chunkDelayMs = 40;
    return response;
  }

  QByteArray ServeLargeFile(const QByteArray &disposition) {
    const TestHttpServer::Response response = LargeFile(disposition);
    FServer->Route("/file", response);
    return response.body;
  }

  WindowFixture FWindow;
  std::unique_ptr<TestHttpServer> FServer;
  QStringList FStatusTexts;
};

int main(int argc, char *argv[]) {
  // Downloads wait for the person's answer in a private folder below the temporary folder: here
  // one of this test's own, so that whatever they leave there shows.
  std::unique_ptr<QTemporaryDir> temporary;
  return RunEndToEndTest<TestDownloads>(argc, argv, [&temporary] {
    temporary = std::make_unique<QTemporaryDir>();
    qputenv("TMPDIR", QFile::encodeName(temporary->path()));
  });
}

#include "tst_downloads.moc"
