// SPDX-License-Identifier: MIT
#include "platform/browser/browsercontrol.h"
#include "tests/support/dialogdriver.h"
#include "tests/support/e2emain.h"
#include "tests/support/httpserver.h"
#include "tests/support/loadwatch.h"
#include "tests/support/processtree.h"
#include "tests/support/shownpage.h"
#include "tests/support/spokencontrols.h"
#include "tests/support/windowfixture.h"
#include "window/controls/speedbutton.h"
#include "window/pagequestions/signindialog.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QWebEnginePage>

#include <memory>

namespace {

constexpr int Timeout = 30000;

// The page's own host: its render process is its own, and a sign-in is kept for it alone.
constexpr char Host[] = "form.test";

const QByteArray Credentials = "Basic " + QByteArray("user:secret").toBase64();

// A form that the test sends with the page's own script, to action.
QByteArray FormPage(const QByteArray &action) {
  return "<title>Form</title><form method=post action='" + action +
         "'><input name=order value=1></form>";
}

enum class Answer { SendAgain, Cancel, EscapeKey, Close };

} // namespace

// A page that was the answer to a form (a POST) is loaded again only when the person says to send
// the form again. The test's server counts the forms it gets.
class TestFormResend : public QObject {
  Q_OBJECT

private:
  QString Address(const QByteArray &path) const {
    return QStringLiteral("http://%1:%2%3")
        .arg(QLatin1String(Host))
        .arg(FServer.Port())
        .arg(QLatin1String(path));
  }

  // Forms sent to path; only those that carried credentials, when given.
  int FormsSentTo(const QByteArray &path, const QByteArray &credentials = {}) const {
    int forms = 0;
    for (const TestHttpServer::Request &request : FServer.Requests())
      forms += request.target == path && request.method == "POST" &&
               (credentials.isEmpty() || request.headers.value("authorization") == credentials);
    return forms;
  }

  // Loads the form for action and sends it; false when its answer did not load.
  bool SendForm(const QByteArray &action) {
    FServer.Route("/form", TestHttpServer::Response{200, "text/html", FormPage(action), {}});
    if (!FWindow.Load(Address("/form")))
      return false;
    LoadWatch answer(FWindow->crm);
    FWindow.MainPage()->runJavaScript(QStringLiteral("document.forms[0].submit()"));
    return answer.Wait();
  }

  // The question over the window; null while there is none.
  QMessageBox *Question() const {
    for (QMessageBox *box : FWindow->findChildren<QMessageBox *>())
      if (box->isVisible() && box->text().startsWith(QLatin1String("This page was the answer")))
        return box;
    return nullptr;
  }

  // Presses R and answers the question it brings; false, with a warning, when none came.
  bool ReloadAndAnswer(Answer answer) {
    QTest::mouseClick(FWindow->ReloadButton, Qt::LeftButton);
    if (!QTest::qWaitFor([this] { return Question() != nullptr; }, Timeout)) {
      qWarning("Reload asked nothing");
      return false;
    }
    QMessageBox *box = Question();
    if (const QStringList unspoken = UnspokenControls(box); !unspoken.isEmpty()) {
      qWarning("Not named for screen readers: %s", qPrintable(unspoken.join(", ")));
      return false;
    }
    QAbstractButton *cancel = ButtonOf(box, QStringLiteral("Cancel"));
    switch (answer) {
    case Answer::SendAgain:
      QTest::mouseClick(ButtonOf(box, QStringLiteral("Send again")), Qt::LeftButton);
      break;
    case Answer::Cancel:
      Dismiss(box, Dismissal::CancelButton, cancel);
      break;
    case Answer::EscapeKey:
      Dismiss(box, Dismissal::EscapeKey, cancel);
      break;
    case Answer::Close:
      Dismiss(box, Dismissal::Close, cancel);
      break;
    }
    return QTest::qWaitFor([this] { return Question() == nullptr; }, Timeout);
  }

  // The page did not load again since the question was answered, nor does it: reload asks once
  // more, which it does only while no load is under way, and nothing went out meanwhile.
  void AsksAgainAndSendsNothing(const QByteArray &path, int formsBefore) {
    QVERIFY(ReloadAndAnswer(Answer::Cancel));
    QCOMPARE(FormsSentTo(path), formsBefore);
  }

private slots:
  void initTestCase() {
    FServer.Route("/answer", [this](const TestHttpServer::Request &) {
      return TestHttpServer::Response{200,
                                      "text/html",
                                      "<title>Answer</title>forms received: " +
                                          QByteArray::number(FormsSentTo("/answer")),
                                      {}};
    });
    FServer.Route("/redirected", [](const TestHttpServer::Request &) {
      return TestHttpServer::Response{303, "text/html", {}, {{"Location", "/landing"}}};
    });
    FServer.Route("/landing",
                  TestHttpServer::Response{200, "text/html", "<title>Landing</title>", {}});
    FServer.Route("/signed", [](const TestHttpServer::Request &request) {
      if (request.headers.value("authorization") == Credentials)
        return TestHttpServer::Response{200, "text/html", "<title>Signed</title>", {}};
      return TestHttpServer::Response{
          401, "text/html", "<title>Refused</title>", {{"WWW-Authenticate", "Basic realm=\"x\""}}};
    });
    QVERIFY(FWindow.Open());
  }

  void cleanupTestCase() { FWindow.Close(); }

  void reloadOfAFormAnswerAsksFirst_data() {
    QTest::addColumn<bool>("processKilled");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("R, Cancel") << false << Answer::Cancel;
    QTest::newRow("R, Escape") << false << Answer::EscapeKey;
    QTest::newRow("R, close") << false << Answer::Close;
    QTest::newRow("R, Send again") << false << Answer::SendAgain;
    QTest::newRow("killed process, Cancel") << true << Answer::Cancel;
    QTest::newRow("killed process, Escape") << true << Answer::EscapeKey;
    QTest::newRow("killed process, Send again") << true << Answer::SendAgain;
  }

  void reloadOfAFormAnswerAsksFirst() {
    QFETCH(bool, processKilled);
    QFETCH(Answer, answer);
    QVERIFY(SendForm("/answer"));
    const int forms = FormsSentTo("/answer");
    const QString shown = processKilled ? QStringLiteral("The page's process was killed")
                                        : QStringLiteral("forms received: %1").arg(forms);
    if (processKilled)
      QVERIFY(KillRenderProcessOf(FWindow->crm));
    QTRY_VERIFY_WITH_TIMEOUT(ShownText(FWindow->crm).contains(shown), Timeout);
    QVERIFY(!FWindow->Loading());

    if (answer != Answer::SendAgain) {
      QVERIFY(ReloadAndAnswer(answer));
      QVERIFY(ShownText(FWindow->crm).contains(shown));
      AsksAgainAndSendsNothing("/answer", forms);
      return;
    }
    // Cancel is what Return chooses.
    QTest::mouseClick(FWindow->ReloadButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Question(), Timeout);
    QCOMPARE(static_cast<QAbstractButton *>(Question()->defaultButton()),
             ButtonOf(Question(), QStringLiteral("Cancel")));
    QVERIFY(ButtonOf(Question(), QStringLiteral("Send again")));
    Dismiss(Question(), Dismissal::CancelButton, ButtonOf(Question(), QStringLiteral("Cancel")));
    QTRY_VERIFY_WITH_TIMEOUT(!Question(), Timeout);

    QVERIFY(ReloadAndAnswer(Answer::SendAgain));
    QTRY_VERIFY_WITH_TIMEOUT(
        ShownText(FWindow->crm).contains(QStringLiteral("forms received: %1").arg(forms + 1)),
        Timeout);
    QTRY_VERIFY_WITH_TIMEOUT(!FWindow->Loading(), Timeout);
    // The page sent again is the answer to a form too.
    AsksAgainAndSendsNothing("/answer", forms + 1);
  }

  // A form whose answer sent the browser on (POST, redirect, GET) is not sent again by reload.
  void redirectedFormAnswerReloadsWithoutAsking() {
    QVERIFY(SendForm("/redirected"));
    QCOMPARE(FWindow.MainPage()->title(), QStringLiteral("Landing"));
    const int landings = FServer.RequestCount("/landing");
    LoadWatch reload(FWindow->crm);
    QTest::mouseClick(FWindow->ReloadButton, Qt::LeftButton);
    QVERIFY(reload.Wait());
    QCOMPARE(FServer.RequestCount("/landing"), landings + 1);
    QCOMPARE(FormsSentTo("/redirected"), 1);
    QVERIFY(!Question());
  }

  // A form that the server answers with a sign-in: the person's answer would load the page again,
  // and with it send the form again, so the window asks first.
  void retryAfterSignInAsksFirst_data() {
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Cancel") << Answer::Cancel;
    QTest::newRow("Send again") << Answer::SendAgain;
  }

  void retryAfterSignInAsksFirst() {
    QFETCH(Answer, answer);
    const int forms = FormsSentTo("/signed");
    DialogDriver<TSignInDialog> signIn([](TSignInDialog *dialog, int) {
      QTest::keyClicks(dialog->edUserName, QStringLiteral("user"));
      QTest::keyClicks(dialog->edPassword, QStringLiteral("secret"));
      QTest::mouseClick(dialog->btnSignIn, Qt::LeftButton);
    });
    QVERIFY(SendForm("/signed"));
    QTRY_COMPARE_WITH_TIMEOUT(signIn.Count(), 1, Timeout);
    QTRY_VERIFY_WITH_TIMEOUT(Question(), Timeout);
    QCOMPARE(FormsSentTo("/signed"), forms + 1);
    QAbstractButton *cancel = ButtonOf(Question(), QStringLiteral("Cancel"));
    if (answer == Answer::Cancel) {
      Dismiss(Question(), Dismissal::CancelButton, cancel);
      QTRY_VERIFY_WITH_TIMEOUT(!Question(), Timeout);
      AsksAgainAndSendsNothing("/signed", forms + 1);
      for (const TestHttpServer::Request &request : FServer.Requests())
        QVERIFY(!request.headers.contains("authorization"));
      return;
    }
    QTest::mouseClick(ButtonOf(Question(), QStringLiteral("Send again")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(FWindow.MainPage()->title(), QStringLiteral("Signed"), Timeout);
    // The engine sends the form once more without credentials, and the server refuses it, before
    // it sends it with them: the server takes the form once.
    QCOMPARE(FormsSentTo("/signed", Credentials), 1);
    QCOMPARE(signIn.Count(), 1);
  }

private:
  TestHttpServer FServer;
  WindowFixture FWindow;
};

QUILLMERE_E2E_TEST_MAIN(TestFormResend)
#include "tst_formresend.moc"
