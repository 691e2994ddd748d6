#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "platform/callbacks/downloaditem.h"
#include "tests/navigation/navigationfixture.h"
#include "tests/support/e2emain.h"
#include "window/statusbar.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <functional>

// Answers the save dialog once it shows and ready() holds: records what it proposes, then saves
// to target or cancels. The dialog runs its own event loop, so a timer does the answering.
class SaveDialogAnswer : public QObject {
public:
  explicit SaveDialogAnswer(
      const QString &target, std::function<bool()> ready = [] { return true; })
      : FTarget(target), FReady(std::move(ready)) {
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
      if (!dialog || !dialog->isVisible() || !FReady())
        continue;
      FPoll.stop();
      ProposedDirectory = dialog->directory().absolutePath();
      ProposedFile = dialog->selectedFiles().value(0);
      Answered = true;
      if (FTarget.isEmpty()) {
        dialog->reject();
      } else {
        dialog->selectFile(FTarget);
        // selectFile leaves the name box alone once it has the focus, as after a while it has.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
          name->setText(QFileInfo(FTarget).fileName());
        static_cast<QDialog *>(dialog)->accept();
      }
      return;
    }
  }

  QString FTarget;
  std::function<bool()> FReady;
  QTimer FPoll;
};

// Serves a download in paced pieces: it announces a size (or none, when announcedBytes is
// negative), sends sentBytes and then closes the connection. Until released, it sends only the
// first piece, which the runtime needs to start the download. Every request, the runtime's own
// retries included, gets the same answer.
class DownloadServer : public QObject {
public:
  DownloadServer(qint64 announcedBytes, qint64 sentBytes, bool released)
      : FAnnounced(announcedBytes), FSent(sentBytes), FReleased(released) {
    connect(&FServer, &QTcpServer::newConnection, this, &DownloadServer::Accept);
    FServer.listen(QHostAddress::LocalHost, 0);
  }

  ~DownloadServer() override {
    // The sockets go with the server, after the members their handlers use.
    for (QTcpSocket *socket : FServer.findChildren<QTcpSocket *>())
      socket->disconnect(this);
  }

  QString Url() const {
    return QStringLiteral("http://127.0.0.1:%1/file").arg(FServer.serverPort());
  }
  // Whether a response has been broken off (or ended) by now.
  bool Closed() const { return FClosed > 0; }
  qint64 BodyBytes() const { return FSent; }

  void Release() {
    if (FReleased)
      return;
    FReleased = true;
    for (QTcpSocket *socket : std::exchange(FWaiting, {}))
      SendBody(socket, PieceBytes);
  }

private:
  static constexpr qint64 PieceBytes = 64 * 1024;

  void Accept() {
    while (QTcpSocket *socket = FServer.nextPendingConnection()) {
      // The request is kept with its connection: a later socket may reuse a closed one's address.
      connect(socket, &QTcpSocket::readyRead, this,
              [this, socket, request = QByteArray()]() mutable {
                if (request.contains("\r\n\r\n"))
                  return;
                request += socket->readAll();
                if (request.contains("\r\n\r\n"))
                  Answer(socket);
              });
      connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        ++FClosed;
        FWaiting.removeAll(socket);
        socket->deleteLater();
      });
    }
  }

  void Answer(QTcpSocket *socket) {
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                      "Content-Disposition: attachment; filename=\"file.bin\"\r\n"
                      "Connection: close\r\n";
    if (FAnnounced >= 0)
      head += "Content-Length: " + QByteArray::number(FAnnounced) + "\r\n";
    socket->write(head + "\r\n");
    if (FReleased) {
      SendBody(socket, 0);
    } else {
      socket->write(QByteArray(qMin(PieceBytes, FSent), 'x'));
      FWaiting.append(socket);
    }
  }

  void SendBody(QTcpSocket *socket, qint64 from) {
    for (qint64 offset = from; offset < FSent; offset += PieceBytes) {
      QTimer::singleShot((offset - from) / PieceBytes * 10, socket, [this, socket, offset] {
        socket->write(QByteArray(qMin(PieceBytes, FSent - offset), 'x'));
        if (offset + PieceBytes >= FSent)
          socket->disconnectFromHost();
      });
    }
  }

  QTcpServer FServer;
  QList<QTcpSocket *> FWaiting;
  qint64 FAnnounced;
  qint64 FSent;
  bool FReleased;
  int FClosed = 0;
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

  // The server announces 5 MiB and breaks off after 1 MiB, while the dialog is still open or
  // once the download has its file.
  void brokenOffDownloadSaysItFailedAndLeavesNoCompleteFile_data() {
    QTest::addColumn<bool>("beforeTheAnswer");
    QTest::newRow("before the dialog is answered") << true;
    QTest::newRow("after the dialog is answered") << false;
  }

  void brokenOffDownloadSaysItFailedAndLeavesNoCompleteFile() {
    QFETCH(bool, beforeTheAnswer);
    DownloadServer server(5 * MiB, MiB, beforeTheAnswer);
    QTemporaryDir chosen;
    const QString target = chosen.filePath(QStringLiteral("saved.bin"));
    SaveDialogAnswer answer(target, [&] { return !beforeTheAnswer || server.Closed(); });
    FForm->crm->Load(server.Url());
    QTRY_VERIFY_WITH_TIMEOUT(answer.Answered, 20000);
    server.Release();
    QTRY_VERIFY_WITH_TIMEOUT(server.Closed(), 20000);
    ExpectFailure("saved.bin", "the connection broke off");
    ExpectNoCompleteFile(chosen.path(), "saved.bin");
  }

  void downloadIntoAnUnwritableDirectorySaysItFailed() {
    // Root writes into any directory of an ordinary file system, but not into the kernel's.
    QTemporaryDir temporary;
    const QString directory = ::geteuid() == 0 ? QStringLiteral("/sys/kernel") : temporary.path();
    QVERIFY(QFile::setPermissions(temporary.path(), QFile::ReadOwner | QFile::ExeOwner));
    DownloadServer server(5 * MiB, 5 * MiB, true);
    SaveDialogAnswer answer(directory + QStringLiteral("/saved.bin"));
    FForm->crm->Load(server.Url());
    QTRY_VERIFY_WITH_TIMEOUT(answer.Answered, 20000);
    ExpectFailure("saved.bin", "the file cannot be written there");
    ExpectNoCompleteFile(directory, "saved.bin");
  }

  void downloadOfUnknownSizeShowsTheBytesReceived() {
    DownloadServer server(-1, 2 * MiB, true);
    QTemporaryDir chosen;
    const QString target = chosen.filePath(QStringLiteral("saved.bin"));
    SaveDialogAnswer answer(target);
    FForm->crm->Load(server.Url());
    QTRY_VERIFY_WITH_TIMEOUT(answer.Answered, 20000);
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(target).size() == server.BodyBytes() &&
                                  FStatusTexts.last().isEmpty(),
                              qPrintable(FStatusTexts.join(u'|')), 60000);
    static const QRegularExpression bytes(QStringLiteral("^[0-9][0-9,.\\s\u00a0\u202f]* bytes$"));
    QVERIFY2(FStatusTexts.indexOf(bytes) >= 0, qPrintable(FStatusTexts.join(u'|')));
    QVERIFY2(!FStatusTexts.join(u'|').contains(u'%'), qPrintable(FStatusTexts.join(u'|')));
  }

private:
  static constexpr qint64 MiB = 1024 * 1024;

  // The download ended with the failure in the status bar, and said nothing after it.
  void ExpectFailure(const QString &name, const QString &reason) {
    const QString expected = QStringLiteral("The download of %1 failed: %2.").arg(name, reason);
    QTRY_VERIFY2_WITH_TIMEOUT(!FStatusTexts.isEmpty() && FStatusTexts.last() == expected,
                              qPrintable(FStatusTexts.join(u'|')), 30000);
    QCOMPARE(FForm->StatusBar->SimpleText(), expected);
  }

  // Nothing under the chosen name; what the runtime keeps to continue it says it is partial.
  static void ExpectNoCompleteFile(const QString &directory, const QString &name) {
    QVERIFY(!QFile::exists(directory + u'/' + name));
    const QStringList left = QDir(directory).entryList({name + u'*'}, QDir::Files);
    for (const QString &file : left)
      QVERIFY2(file == name + QStringLiteral(".download"), qPrintable(file));
  }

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
