// SPDX-License-Identifier: MIT
#include "platform/browser/browsercontrol.h"
#include "startup/runtimestartup.h"
#include "tests/support/dialogdriver.h"
#include "tests/support/enginepulse.h"
#include "tests/support/httpserver.h"
#include "tests/support/programrun.h"
#include "tests/support/spokencontrols.h"
#include "tests/support/windowfixture.h"
#include "tests/support/x11windows.h"
#include "window/controls/statusbar.h"
#include "window/pagequestions/signindialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWebEnginePage>

#include <memory>
#include <vector>

namespace {

const QString Password = QStringLiteral("pässwörd");

QByteArray BasicCredentials(const QString &user, const QString &password) {
  return "Basic " + (user + u':' + password).toUtf8().toBase64();
}

// A page behind Basic authentication: it opens for user / pässwörd only. The server's refusal is
// a page whose title beats ("Refused 1", "Refused 2", ...).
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
  response.body = "<title>Refused</title>The server's own refusal<script>" +
                  BeatingTitleScript("Refused") + "</script>";
  return response;
}

// What a sign-in dialog showed, and what the engine did while it was open.
struct SignInSeen {
  QString prompt;
  QLineEdit::EchoMode passwordEcho;
  EnginePulse pulse;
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

enum class Answer { Allow, Deny, EscapeKey, Close };

} // namespace

class TestPageQuestions : public QObject {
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
    QList<QMessageBox *> boxes = FWindow->findChildren<QMessageBox *>();
    boxes.removeIf([](const QMessageBox *box) { return !box->isVisible(); });
    return boxes;
  }

  // Runs script, which ends by setting the page title, and waits for that title; false when it
  // did not come.
  bool RunAndWaitForTitle(const QString &script, const QString &expected) {
    FWindow.MainPage()->runJavaScript(QStringLiteral("document.title = 'waiting';") + script);
    return QTest::qWaitFor([&] { return FWindow.MainPage()->title() == expected; }, Timeout);
  }

  // The Authorization header of each request for path, in order ("" for none).
  QList<QByteArray> CredentialsSentFor(const QByteArray &path) const {
    QList<QByteArray> sent;
    for (const TestHttpServer::Request &request : FServer->Requests())
      if (request.target == path)
        sent.append(request.headers.value("authorization"));
    return sent;
  }

  // Acts on each sign-in dialog as it shows, after noting what it shows and whether the engine
  // goes on while it is open.
  DialogDriver<TSignInDialog> SignInDriver(std::vector<SignInSeen> &seen,
                                           std::function<void(TSignInDialog *, int)> act) {
    return DialogDriver<TSignInDialog>([this, &seen, act](TSignInDialog *dialog, int number) {
      seen.push_back(
          {dialog->lblPrompt->text(), dialog->edPassword->echoMode(), TakePulse(FWindow->crm)});
      act(dialog, number);
    });
  }

  // The page the server refused shows, beating, after its one request without credentials: the
  // window then shows the refusal by itself and sends nothing more. A request that the page
  // sends after the sign-in was dismissed comes after any retry the window could have asked for.
  QString SettledOnTheRefusal(const QString &host) {
    if (!QTest::qWaitFor([this] { return FWindow.MainPage()->title().startsWith("Refused "); },
                         Timeout))
      return QStringLiteral("no refusal shown: ") + FWindow.MainPage()->title();
    FWindow.MainPage()->runJavaScript(QStringLiteral("fetch('/page?after')"));
    if (!QTest::qWaitFor([this] { return FServer->RequestCount("/page") == 1; }, Timeout))
      return QStringLiteral("the page's request after the dismissal never came");
    if (FWindow->Loading() || FWindow.MainPage()->url() != QUrl(Address(host, "/protected")))
      return QStringLiteral("the window went on to ") + FWindow.MainPage()->url().toString();
    return QString();
  }

  static constexpr int Timeout = 30000;
  TestHttpServer *FProxy;
  std::unique_ptr<TestHttpServer> FServer;
  WindowFixture FWindow;

private slots:
  void init() {
    FServer = std::make_unique<TestHttpServer>();
    FServer->Route("/protected", [](const TestHttpServer::Request &request) {
      return Protected(request, "WWW-Authenticate", "authorization", 401);
    });
    TestHttpServer::Response page;
    page.body = "<title>Questions</title>A page that asks";
    FServer->Route("/page", page);
    QVERIFY(FWindow.Open());
  }
  void cleanup() {
    FWindow.Close();
    FServer.reset();
  }

  // The runtime cannot wait for the person: the server's refusal shows while the dialog is open,
  // and the engine goes on. The answer makes the page ask again, and the typed credentials go
  // out with that retry.
  void signInSendsExactlyWhatWasTyped() {
    std::vector<SignInSeen> seen;
    const auto driver = SignInDriver(
        seen, [](TSignInDialog *dialog, int) { SignIn(dialog, QStringLiteral("user"), Password); });
    FWindow->crm->Load(Address(QStringLiteral("signin"), QStringLiteral("/protected")));
    QTRY_COMPARE_WITH_TIMEOUT(FWindow.MainPage()->title(), QStringLiteral("Signed in"), Timeout);
    QCOMPARE(seen.size(), 1u);
    QVERIFY2(
        seen.front().prompt.contains(QStringLiteral("signin.localhost:%1").arg(FServer->Port())),
        qPrintable(seen.front().prompt));
    QVERIFY2(seen.front().prompt.contains(QStringLiteral("\"svc\"")),
             qPrintable(seen.front().prompt));
    QCOMPARE(seen.front().passwordEcho, QLineEdit::Password);
    QVERIFY(seen.front().pulse.devToolsAnswered);
    QVERIFY(seen.front().pulse.pageBeat);
    // Asked without credentials, then again after the answer, when the retry takes the UTF-8
    // "user:pässwörd".
    QCOMPARE(CredentialsSentFor("/protected"),
             (QList<QByteArray>{"", "", BasicCredentials(QStringLiteral("user"), Password)}));
    QVERIFY(!FWindow->StatusBar->SimpleText().contains(Password));
  }

  void dismissingTheSignInSendsNothingAndShowsTheRefusal_data() {
    QTest::addColumn<Dismissal>("how");
    QTest::newRow("Cancel") << Dismissal::CancelButton;
    QTest::newRow("Escape") << Dismissal::EscapeKey;
    QTest::newRow("close") << Dismissal::Close;
  }
  void dismissingTheSignInSendsNothingAndShowsTheRefusal() {
    QFETCH(Dismissal, how);
    std::vector<SignInSeen> seen;
    const auto driver = SignInDriver(
        seen, [how](TSignInDialog *dialog, int) { Dismiss(dialog, how, dialog->btnCancel); });
    const QString host = QString::fromLatin1(QTest::currentDataTag()).toLower();
    FWindow->crm->Load(Address(host, QStringLiteral("/protected")));
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 1u, Timeout);
    QVERIFY(seen.front().pulse.devToolsAnswered);
    QVERIFY(seen.front().pulse.pageBeat);
    const QString settled = SettledOnTheRefusal(host);
    QVERIFY2(settled.isEmpty(), qPrintable(settled));
    QCOMPARE(driver.Count(), 1);
    QCOMPARE(CredentialsSentFor("/protected"), QList<QByteArray>{""});
    for (const TestHttpServer::Request &request : FServer->Requests())
      QVERIFY2(!request.headers.contains("authorization"), request.target.constData());
  }

  // One retry per answer: the wrong password is refused, the person is asked once more, and the
  // right one opens the page; no request goes out that no answer asked for.
  void aWrongPasswordAsksAgain() {
    std::vector<SignInSeen> seen;
    const auto driver = SignInDriver(seen, [](TSignInDialog *dialog, int number) {
      SignIn(dialog, QStringLiteral("user"), number == 1 ? QStringLiteral("wrong") : Password);
    });
    FWindow->crm->Load(Address(QStringLiteral("wrong"), QStringLiteral("/protected")));
    QTRY_COMPARE_WITH_TIMEOUT(FWindow.MainPage()->title(), QStringLiteral("Signed in"), Timeout);
    QCOMPARE(seen.size(), 2u);
    for (const SignInSeen &each : seen)
      QVERIFY(each.pulse.devToolsAnswered && each.pulse.pageBeat);
    QCOMPARE(CredentialsSentFor("/protected"),
             (QList<QByteArray>{"", "", BasicCredentials(QStringLiteral("user"), "wrong"), "",
                                BasicCredentials(QStringLiteral("user"), Password)}));
  }

  void theProxyGetsTheTypedCredentials() {
    FProxy->Route("http://through.proxy/page", [](const TestHttpServer::Request &request) {
      return Protected(request, "Proxy-Authenticate", "proxy-authorization", 407);
    });
    std::vector<SignInSeen> seen;
    const auto driver = SignInDriver(
        seen, [](TSignInDialog *dialog, int) { SignIn(dialog, QStringLiteral("user"), Password); });
    FWindow->crm->Load(QStringLiteral("http://through.proxy/page"));
    QTRY_COMPARE_WITH_TIMEOUT(FWindow.MainPage()->title(), QStringLiteral("Signed in"), Timeout);
    QCOMPARE(seen.size(), 1u);
    QVERIFY2(seen.front().prompt.contains(QStringLiteral("proxy 127.0.0.1")),
             qPrintable(seen.front().prompt));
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
    QVERIFY(FWindow.Load(Address(host, QStringLiteral("/page"))));
    FWindow.MainPage()->runJavaScript(QStringLiteral("document.title = 'waiting';") + script);
    QTRY_COMPARE_WITH_TIMEOUT(VisibleQuestions().size(), 1, 20000);
    QMessageBox *box = VisibleQuestions().constFirst();
    QCOMPARE(
        box->text(),
        QStringLiteral("%1.localhost:%2 wants to %3.").arg(host).arg(FServer->Port()).arg(words));
    QCOMPARE(box->defaultButton()->text(), QStringLiteral("Deny"));
    QCOMPARE(UnspokenControls(box), QStringList());
    QCOMPARE(FWindow.MainPage()->title(), QStringLiteral("waiting"));
    QAbstractButton *allow = ButtonOf(box, QStringLiteral("Allow"));
    QAbstractButton *deny = ButtonOf(box, QStringLiteral("Deny"));
    QVERIFY(allow && deny);
    switch (answer) {
    case Answer::Allow:
      QTest::mouseClick(allow, Qt::LeftButton);
      break;
    case Answer::Deny:
      QTest::mouseClick(deny, Qt::LeftButton);
      break;
    case Answer::EscapeKey:
      QTest::keyClick(box, Qt::Key_Escape);
      break;
    case Answer::Close:
      box->close();
      break;
    }
    QTRY_COMPARE_WITH_TIMEOUT(FWindow.MainPage()->title(), expected, 20000);
    // Asked again, the page has its answer without a new question: had one been asked, the
    // page would still wait for it.
    QVERIFY(RunAndWaitForTitle(script, expected));
    QVERIFY(VisibleQuestions().isEmpty());
  }

  void grantedNotificationsShowInTheStatusBar() {
    QVERIFY(FWindow.Load(Address(QStringLiteral("notifier"), QStringLiteral("/page"))));
    FWindow.MainPage()->runJavaScript(
        QStringLiteral("Notification.requestPermission().then(r => { document.title = r;"
                       " if (r == 'granted') new Notification('Mail', {body: 'Two new messages'})"
                       ".onshow = () => document.title = 'shown'; });"));
    QTRY_COMPARE_WITH_TIMEOUT(VisibleQuestions().size(), 1, 20000);
    QAbstractButton *allow = VisibleQuestions().constFirst()->buttons().constFirst();
    QCOMPARE(allow->text(), QStringLiteral("Allow"));
    QTest::mouseClick(allow, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(FWindow.MainPage()->title(), QStringLiteral("shown"), 20000);
    QCOMPARE(FWindow->StatusBar->SimpleText(),
             QStringLiteral("notifier.localhost:%1: Mail Two new messages").arg(FServer->Port()));
  }

  void requestsWhileTheWindowIsClosedAreDeniedAtOnce() {
    QVERIFY(FWindow.Load(Address(QStringLiteral("closed"), QStringLiteral("/page"))));
    FWindow->close();
    QVERIFY(!FWindow->isVisible());
    QVERIFY(RunAndWaitForTitle(
        QStringLiteral("Notification.requestPermission().then(r => document.title = r);"),
        QStringLiteral("denied")));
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
    // The main window is closed while its question is open, as one click on its close button
    // would.
    QVERIFY(X11Windows::RequestClose(windowTitled(QStringLiteral("Asks"))));
    QVERIFY2(run.Process().waitForFinished(30000), run.Diagnostics().constData());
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
