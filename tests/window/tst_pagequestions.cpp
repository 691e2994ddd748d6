#include "platform/browser/browsercontrol.h"
#include "startup/runtimestartup.h"
#include "tests/navigation/navigationfixture.h"
#include "tests/support/httpserver.h"
#include "tests/support/programrun.h"
#include "tests/support/x11windows.h"
#include "window/signindialog.h"
#include "window/statusbar.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>

#include <functional>
#include <vector>

namespace {

const QString Password = QStringLiteral("pässwörd");

QByteArray BasicCredentials(const QString &user, const QString &password) {
  return "Basic " + (user + u':' + password).toUtf8().toBase64();
}

// A page behind Basic authentication: it opens for user / pässwörd only.
TestHttpServer::Response Protected(const TestHttpServer::Request &request,
                                   const QByteArray &challengeHeader,
                                   const QByteArray &credentialsHeader, int refusal) {
  TestHttpServer::Response response;
  if (request.headers.value(credentialsHeader) ==
      BasicCredentials(QStringLiteral("user"), Password)) {
    response.body = "<title>Signed in</title>Welcome";
    return response;
  }
  response.status = refusal;
  response.headers.append({challengeHeader, "Basic realm=\"svc\""});
  response.body = "<title>Refused</title>The server's own refusal";
  return response;
}

// What a sign-in dialog showed, and what the test did with it.
struct SignInSeen {
  QString prompt;
  QLineEdit::EchoMode passwordEcho;
};

// Acts on each sign-in dialog as it shows. The dialog runs its own event loop, so the test acts
// from a timer inside that loop.
class SignInDriver : public QObject {
public:
  using Act = std::function<void(TSignInDialog *dialog, int index)>;

  explicit SignInDriver(Act act) : FAct(std::move(act)) {
    connect(&FTimer, &QTimer::timeout, this, &SignInDriver::Poll);
    FTimer.start(20);
  }

  const std::vector<SignInSeen> &Seen() const { return FSeen; }

private:
  void Poll() {
    auto *dialog = qobject_cast<TSignInDialog *>(QApplication::activeModalWidget());
    if (!dialog || dialog == FHandled || !dialog->isVisible())
      return;
    FHandled = dialog;
    FSeen.push_back({dialog->lblPrompt->text(), dialog->edPassword->echoMode()});
    FAct(dialog, static_cast<int>(FSeen.size()));
  }

  Act FAct;
  QTimer FTimer;
  QPointer<TSignInDialog> FHandled;
  std::vector<SignInSeen> FSeen;
};

// Types text key by key. QTest::keyClicks knows ASCII only; Qt's key codes for Latin-1 letters
// are their upper-case code points.
void Type(QWidget *widget, const QString &text) {
  for (const QChar character : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(character.toUpper().unicode()),
                        QString(character), Qt::NoModifier);
}

void SignIn(TSignInDialog *dialog, const QString &user, const QString &password) {
  Type(dialog->edUserName, user);
  Type(dialog->edPassword, password);
  QTest::mouseClick(dialog->btnSignIn, Qt::LeftButton);
}

enum class Dismissal { CancelButton, EscapeKey, Close };

void Dismiss(QDialog *dialog, Dismissal how, QAbstractButton *cancel) {
  switch (how) {
  case Dismissal::CancelButton:
    QTest::mouseClick(cancel, Qt::LeftButton);
    break;
  case Dismissal::EscapeKey:
    QTest::keyClick(dialog, Qt::Key_Escape);
    break;
  case Dismissal::Close:
    dialog->close();
    break;
  }
}

enum class Answer { Allow, Deny, EscapeKey, Close };

} // namespace

class TestPageQuestions : public NavigationFixture {
  Q_OBJECT
public:
  explicit TestPageQuestions(TestHttpServer *proxy) : FProxy(proxy) {}

private:
  // An address of the test server under a host of its own, so that no answer or credentials
  // that the runtime remembers for one test reach another. Every *.localhost is this machine,
  // and a secure context.
  QString Address(const QString &host, const QString &path) const {
    return QStringLiteral("http://%1.localhost:%2%3").arg(host).arg(FServer->Port()).arg(path);
  }

  QList<QMessageBox *> VisibleQuestions() const {
    QList<QMessageBox *> boxes = FForm->findChildren<QMessageBox *>();
    boxes.removeIf([](const QMessageBox *box) { return !box->isVisible(); });
    return boxes;
  }

  // Runs script, which ends by setting the page title, and waits for that title.
  void RunAndWaitForTitle(const QString &script, const QString &expected) {
    MainPage()->runJavaScript(QStringLiteral("document.title = 'waiting';") + script);
    QTRY_COMPARE_WITH_TIMEOUT(MainPage()->title(), expected, 20000);
  }

  // The Authorization header of each request for path, in order ("" for none).
  QList<QByteArray> CredentialsSentFor(const QByteArray &path) const {
    QList<QByteArray> sent;
    for (const TestHttpServer::Request &request : FServer->Requests())
      if (request.target == path)
        sent.append(request.headers.value("authorization"));
    return sent;
  }

  TestHttpServer *FProxy;

private slots:
  void init() {
    SetUpWindow();
    FServer->Route("/protected", [](const TestHttpServer::Request &request) {
      return Protected(request, "WWW-Authenticate", "authorization", 401);
    });
    TestHttpServer::Response page;
    page.body = "<title>Questions</title>A page that asks";
    FServer->Route("/page", page);
  }
  void cleanup() { TearDownWindow(); }

  void signInSendsExactlyWhatWasTyped() {
    SignInDriver driver(
        [](TSignInDialog *dialog, int) { SignIn(dialog, QStringLiteral("user"), Password); });
    LoadAndWait(Address(QStringLiteral("signin"), QStringLiteral("/protected")));
    QTRY_COMPARE_WITH_TIMEOUT(MainPage()->title(), QStringLiteral("Signed in"), 20000);
    QCOMPARE(driver.Seen().size(), 1u);
    const SignInSeen &seen = driver.Seen().front();
    QVERIFY2(seen.prompt.contains(QStringLiteral("signin.localhost:%1").arg(FServer->Port())),
             qPrintable(seen.prompt));
    QVERIFY2(seen.prompt.contains(QStringLiteral("\"svc\"")), qPrintable(seen.prompt));
    QCOMPARE(seen.passwordEcho, QLineEdit::Password);
    // Asked without credentials, then once more when the answer came (a new request is sent
    // bare until the server asks), then once with UTF-8 "user:pässwörd".
    QCOMPARE(CredentialsSentFor("/protected"),
             (QList<QByteArray>{"", "", BasicCredentials(QStringLiteral("user"), Password)}));
    QVERIFY(!FForm->StatusBar->SimpleText().contains(Password));
  }

  void dismissingTheSignInSendsNothingAndShowsTheRefusal_data() {
    QTest::addColumn<Dismissal>("how");
    QTest::newRow("Cancel") << Dismissal::CancelButton;
    QTest::newRow("Escape") << Dismissal::EscapeKey;
    QTest::newRow("close") << Dismissal::Close;
  }
  void dismissingTheSignInSendsNothingAndShowsTheRefusal() {
    QFETCH(Dismissal, how);
    SignInDriver driver(
        [how](TSignInDialog *dialog, int) { Dismiss(dialog, how, dialog->btnCancel); });
    LoadAndWait(Address(QString::fromLatin1(QTest::currentDataTag()).toLower(),
                        QStringLiteral("/protected")));
    QCOMPARE(MainPage()->title(), QStringLiteral("Refused"));
    QCOMPARE(driver.Seen().size(), 1u);
    // The load has ended: the runtime has given up, and sent nothing more.
    QCOMPARE(CredentialsSentFor("/protected"), QList<QByteArray>{""});
    for (const TestHttpServer::Request &request : FServer->Requests())
      QVERIFY2(!request.headers.contains("authorization"), request.target.constData());
  }

  void aWrongPasswordAsksAgain() {
    SignInDriver driver([](TSignInDialog *dialog, int index) {
      SignIn(dialog, QStringLiteral("user"), index == 1 ? QStringLiteral("wrong") : Password);
    });
    LoadAndWait(Address(QStringLiteral("wrong"), QStringLiteral("/protected")));
    QTRY_COMPARE_WITH_TIMEOUT(MainPage()->title(), QStringLiteral("Signed in"), 20000);
    QCOMPARE(driver.Seen().size(), 2u);
    QCOMPARE(CredentialsSentFor("/protected"),
             (QList<QByteArray>{"", "", BasicCredentials(QStringLiteral("user"), "wrong"), "",
                                BasicCredentials(QStringLiteral("user"), Password)}));
  }

  void theProxyGetsTheTypedCredentials() {
    FProxy->Route("http://through.proxy/page", [](const TestHttpServer::Request &request) {
      return Protected(request, "Proxy-Authenticate", "proxy-authorization", 407);
    });
    SignInDriver driver(
        [](TSignInDialog *dialog, int) { SignIn(dialog, QStringLiteral("user"), Password); });
    LoadAndWait(QStringLiteral("http://through.proxy/page"));
    QTRY_COMPARE_WITH_TIMEOUT(MainPage()->title(), QStringLiteral("Signed in"), 20000);
    QCOMPARE(driver.Seen().size(), 1u);
    QVERIFY2(driver.Seen().front().prompt.contains(QStringLiteral("proxy 127.0.0.1")),
             qPrintable(driver.Seen().front().prompt));
    QList<QByteArray> sent;
    for (const TestHttpServer::Request &request : FProxy->Requests())
      if (request.target == "http://through.proxy/page")
        sent.append(request.headers.value("proxy-authorization"));
    QCOMPARE(sent, (QList<QByteArray>{"", "", BasicCredentials(QStringLiteral("user"), Password)}));
  }

  void permissionRequestsSettleWithTheAnswer_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("words");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("expected");
    const QString notification =
        QStringLiteral("Notification.requestPermission().then(r => document.title = r);");
    const QString geolocation = QStringLiteral(
        "navigator.geolocation.getCurrentPosition(() => document.title = 'allowed',"
        " e => document.title = e.code == e.PERMISSION_DENIED ? 'denied' : 'allowed',"
        " {timeout: 2000});");
    const auto media = [](const char *constraints) {
      return QStringLiteral(
                 "navigator.mediaDevices.getUserMedia(%1).then(s => {"
                 " s.getTracks().forEach(t => t.stop()); document.title = 'allowed'; },"
                 " e => document.title = e.name == 'NotAllowedError' ? 'denied' : e.name);")
          .arg(QLatin1String(constraints));
    };
    QTest::newRow("notifications-allow")
        << notification << "show notifications" << Answer::Allow << "granted";
    QTest::newRow("notifications-deny")
        << notification << "show notifications" << Answer::Deny << "denied";
    QTest::newRow("notifications-escape")
        << notification << "show notifications" << Answer::EscapeKey << "denied";
    QTest::newRow("notifications-close")
        << notification << "show notifications" << Answer::Close << "denied";
    QTest::newRow("geolocation-allow")
        << geolocation << "know your location" << Answer::Allow << "allowed";
    QTest::newRow("geolocation-escape")
        << geolocation << "know your location" << Answer::EscapeKey << "denied";
    QTest::newRow("camera-allow") << media("{video: true}") << "use your camera" << Answer::Allow
                                  << "allowed";
    QTest::newRow("microphone-deny")
        << media("{audio: true}") << "use your microphone" << Answer::Deny << "denied";
    QTest::newRow("camera-and-microphone-close")
        << media("{audio: true, video: true}") << "use your camera and microphone" << Answer::Close
        << "denied";
  }
  void permissionRequestsSettleWithTheAnswer() {
    QFETCH(QString, script);
    QFETCH(QString, words);
    QFETCH(Answer, answer);
    QFETCH(QString, expected);
    const QString host = QLatin1String(QTest::currentDataTag());
    LoadAndWait(Address(host, QStringLiteral("/page")));
    MainPage()->runJavaScript(QStringLiteral("document.title = 'waiting';") + script);
    QTRY_COMPARE_WITH_TIMEOUT(VisibleQuestions().size(), 1, 20000);
    QMessageBox *box = VisibleQuestions().constFirst();
    QCOMPARE(
        box->text(),
        QStringLiteral("%1.localhost:%2 wants to %3.").arg(host).arg(FServer->Port()).arg(words));
    QCOMPARE(box->defaultButton()->text(), QStringLiteral("Deny"));
    QCOMPARE(MainPage()->title(), QStringLiteral("waiting"));
    const auto button = [box](const QString &text) {
      const QList<QAbstractButton *> buttons = box->buttons();
      return *std::find_if(buttons.begin(), buttons.end(),
                           [&](QAbstractButton *b) { return b->text() == text; });
    };
    switch (answer) {
    case Answer::Allow:
      QTest::mouseClick(button(QStringLiteral("Allow")), Qt::LeftButton);
      break;
    case Answer::Deny:
      QTest::mouseClick(button(QStringLiteral("Deny")), Qt::LeftButton);
      break;
    case Answer::EscapeKey:
      QTest::keyClick(box, Qt::Key_Escape);
      break;
    case Answer::Close:
      box->close();
      break;
    }
    QTRY_COMPARE_WITH_TIMEOUT(MainPage()->title(), expected, 20000);
    // Asked again, the page has its answer without a new question: had one been asked, the
    // page would still wait for it.
    RunAndWaitForTitle(script, expected);
    QVERIFY(VisibleQuestions().isEmpty());
  }

  void grantedNotificationsShowInTheStatusBar() {
    LoadAndWait(Address(QStringLiteral("notifier"), QStringLiteral("/page")));
    MainPage()->runJavaScript(
        QStringLiteral("Notification.requestPermission().then(r => { document.title = r;"
                       " if (r == 'granted') new Notification('Mail', {body: 'Two new messages'})"
                       ".onshow = () => document.title = 'shown'; });"));
    QTRY_COMPARE_WITH_TIMEOUT(VisibleQuestions().size(), 1, 20000);
    QAbstractButton *allow = VisibleQuestions().constFirst()->buttons().constFirst();
    QCOMPARE(allow->text(), QStringLiteral("Allow"));
    QTest::mouseClick(allow, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(MainPage()->title(), QStringLiteral("shown"), 20000);
    QCOMPARE(FForm->StatusBar->SimpleText(),
             QStringLiteral("notifier.localhost:%1: Mail Two new messages").arg(FServer->Port()));
  }

  void requestsWhileTheWindowIsClosedAreDeniedAtOnce() {
    LoadAndWait(Address(QStringLiteral("closed"), QStringLiteral("/page")));
    FForm->close();
    QVERIFY(!FForm->isVisible());
    RunAndWaitForTitle(
        QStringLiteral("Notification.requestPermission().then(r => document.title = r);"),
        QStringLiteral("denied"));
    QVERIFY(VisibleQuestions().isEmpty());
  }

  void aQuestionOpenAtCloseDoesNotKeepTheProgramRunning() {
    FServer->Route("/login.aspx", [this](const TestHttpServer::Request &) {
      TestHttpServer::Response response;
      response.status = 302;
      response.headers.append({"Location", FServer->Url(QStringLiteral("/asks")).toUtf8()});
      return response;
    });
    TestHttpServer::Response asks;
    asks.body = "<title>Asks</title><script>Notification.requestPermission();</script>";
    FServer->Route("/asks", asks);
    ProgramRun run;
    run.Start(ProgramRun::Environment(FServer->Port()));
    const auto windowTitled = [&run](const QString &title) -> uint32_t {
      const QList<qint64> pids = QList<qint64>{run.Pid()} + run.Descendants();
      for (const X11Windows::TopLevel &window : X11Windows::List())
        if (window.viewable && window.title == title && pids.contains(window.pid))
          return window.id;
      return 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(windowTitled(QStringLiteral("Permission request")), 30000);
    // The main window is closed while its question is open, as its close button would.
    QDeadlineTimer deadline(30000);
    while (run.Process().state() != QProcess::NotRunning && !deadline.hasExpired()) {
      if (const uint32_t window = windowTitled(QStringLiteral("Asks")))
        X11Windows::RequestClose(window);
      run.Process().waitForFinished(2000);
    }
    QVERIFY2(run.Process().state() == QProcess::NotRunning, run.Diagnostics().constData());
    QCOMPARE(run.Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.Process().exitCode(), 0);
  }
};

// Like every end-to-end test, this executable is also the runtime's sub-processes. The proxy
// must be known before the runtime starts, so it listens before the profile exists.
int main(int argc, char *argv[]) {
  std::vector<char *> testArguments(argv, argv + argc);
  if (!StartRuntime(argc, argv))
    return 0;
  QApplication app(argc, argv);
  TestHttpServer proxy;
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
          qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") +
              " --proxy-server=http://127.0.0.1:" + QByteArray::number(proxy.Port()));
  RegisterLocalSchemeHandler();
  TestPageQuestions test(&proxy);
  return QTest::qExec(&test, static_cast<int>(testArguments.size()), testArguments.data());
}

#include "tst_pagequestions.moc"
