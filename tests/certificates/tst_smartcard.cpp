// SPDX-License-Identifier: MIT
// The certificate library's headers use a name that Qt's headers define as a macro: they come
// first.
#include <pk11pub.h>

#include "platform/certificates/tokenpin.h"
#include "tests/certificates/softtoken.h"
#include "tests/certificates/systemstore.h"
#include "tests/certificates/testauthority.h"
#include "tests/certificates/testrun.h"
#include "tests/certificates/tlsservers.h"
#include "tests/support/dialogdriver.h"
#include "tests/support/e2emain.h"
#include "tests/support/windowfixture.h"
#include "window/certificates/clientcertificatedialog.h"
#include "window/certificates/tokenpindialog.h"
#include "window/mainform.h"

#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QWebEnginePage>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>

namespace {

QString Pki() { return TestRun::Path(QStringLiteral("pki")); }
QString TokenFolder() { return TestRun::Path(QStringLiteral("token")); }

constexpr char Person[] = "Quillmere Card Holder";

// One server per test: the window keeps the person's choice of certificate for each host.
const QString CancelHost = QStringLiteral("cancel.card.test");
const QString RetryHost = QStringLiteral("retry.card.test");

TestAuthority CompanyAuthority() { return {Pki(), QStringLiteral("company")}; }

// What an administrator did before the program started: the company's authority is in the
// system's trust store, and the person's card is registered with its certificate on it.
bool Administer() {
  const TestAuthority company = CompanyAuthority();
  return SystemStore::InstallAuthority(company) &&
         !company.IssueClient(QStringLiteral("person"), QLatin1String(Person))
              .Certificate.isEmpty() &&
         SoftToken::Make(TokenFolder(), Pki() + QStringLiteral("/person.p12"));
}

// Whether the thread tid of this process sleeps, waiting for something.
bool Sleeps(pid_t tid) {
  QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
  if (tid == 0 || !stat.open(QIODevice::ReadOnly))
    return false;
  // The command name may hold spaces and parentheses: the state follows the last ')'.
  const QByteArray text = stat.readAll();
  return text.mid(text.lastIndexOf(')') + 2, 1) == "S";
}

// What a PIN dialog showed.
struct PinDialogSeen {
  QString prompt;
  QString warning;
  bool echoOff;
};

} // namespace

// The person's certificate on a smart card (a SoftHSM2 token that p11-kit registers) behind a PIN,
// sent to a server that asks for a client certificate.
class SmartCardTest : public QObject {
  Q_OBJECT

private:
  // Uses the first certificate the client certificate dialog offers, and answers the PIN dialogs
  // in turn with pins; an empty one cancels.
  struct Answers {
    Answers(const QStringList &pins, std::vector<PinDialogSeen> &seen)
        : certificates([](TClientCertificateDialog *dialog, int) {
            QTest::mouseClick(dialog->btnUse, Qt::LeftButton);
          }),
          pinDialogs([pins, &seen](TTokenPinDialog *dialog, int number) {
            seen.push_back(
                {dialog->lblPrompt->text(),
                 dialog->lblWarning->isVisible() ? dialog->lblWarning->text() : QString(),
                 dialog->edPin->echoMode() == QLineEdit::Password});
            const QString pin = pins.value(number - 1);
            if (pin.isEmpty()) {
              QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
              return;
            }
            QTest::keyClicks(dialog->edPin, pin);
            QTest::keyClick(dialog->edPin, Qt::Key_Return);
          }) {}

    DialogDriver<TClientCertificateDialog> certificates;
    DialogDriver<TTokenPinDialog> pinDialogs;
  };

  QStringList SubjectsSeen(const QString &host) {
    QStringList subjects;
    for (const TlsServers::Request &request :
         FServers.Requests(QStringLiteral("card"), host, QStringLiteral("/")))
      subjects << request.subject;
    return subjects;
  }

private slots:
  void initTestCase() {
    const auto server = FAuthority.IssueServer(QStringLiteral("card"), {CancelHost, RetryHost});
    QVERIFY(FServers.Start({QJsonObject{{"name", "card"},
                                        {"cert", server.Certificate},
                                        {"key", server.Key},
                                        {"clientCa", FAuthority.Certificate()}}}));
    QVERIFY(FWindow.Open());
  }

  void cleanupTestCase() { FWindow.Close(); }

  // The engine looks for the person's certificates when a server asks for one, and offers only
  // those whose key it finds: on a card, behind the PIN.
  void cancelledPinSendsNoCertificate() {
    std::vector<PinDialogSeen> seen;
    Answers answers({QString(), QString()}, seen);
    QVERIFY(FWindow.Load(FServers.Url(QStringLiteral("card"), CancelHost, QStringLiteral("/"))));
    QVERIFY(!seen.empty());
    for (const PinDialogSeen &dialog : seen) {
      QVERIFY(dialog.prompt.contains(QLatin1String(SoftToken::Label)));
      QVERIFY(dialog.echoOff);
      QVERIFY(dialog.warning.isEmpty());
    }
    QCOMPARE(SubjectsSeen(CancelHost), QStringList{QString()});
    QCOMPARE(FWindow.MainPage()->title(), QStringLiteral("No certificate"));
  }

  void wrongPinAsksAgainThenTheRightOneSendsTheCertificate() {
    std::vector<PinDialogSeen> seen;
    Answers answers({QStringLiteral("0000"), QLatin1String(SoftToken::Pin)}, seen);
    QVERIFY(FWindow.Load(FServers.Url(QStringLiteral("card"), RetryHost, QStringLiteral("/"))));
    QCOMPARE(seen.size(), 2u);
    QVERIFY(seen[0].warning.isEmpty());
    QVERIFY(seen[1].warning.contains(QStringLiteral("The PIN was wrong")));
    QCOMPARE(SubjectsSeen(RetryHost), QStringList{QLatin1String(Person)});
    QCOMPARE(FWindow.MainPage()->title(), QStringLiteral("Certificate ") + QLatin1String(Person));
  }

  // Requests that come while a PIN dialog is open, as the certificate library makes them on its
  // threads: the same token's get the same answer, another token's waits for a dialog of its own
  // and never gets the first token's PIN.
  void requestsWhileTheDialogIsOpen() {
    int raised = 0;
    const QMetaObject::Connection counting = connect(
        TTokenPinPrompt::Instance(), &TTokenPinPrompt::OnTokenPin, this, [&raised] { ++raised; });
    const auto stopCounting = qScopeGuard([counting] { disconnect(counting); });
    QStringList prompts;
    DialogDriver<TTokenPinDialog> pinDialogs(
        [&prompts](TTokenPinDialog *dialog, int number) {
          prompts << dialog->lblPrompt->text();
          if (number > 1) {
            QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
            return;
          }
          QTest::keyClicks(dialog->edPin, QStringLiteral("1111"));
          QTest::keyClick(dialog->edPin, Qt::Key_Return);
        },
        // Answered once every request has reached the window.
        [&raised] { return raised == 3; });
    const auto ask = [](const QString &token) {
      return std::async(std::launch::async, [token] { return TokenPins::Ask({token}); });
    };
    std::future<std::optional<QByteArray>> first, again, other;
    // A failed check leaves no thread waiting: the test answers what is still open.
    const auto cancelOpenDialogs = qScopeGuard([] {
      while (auto *dialog = qobject_cast<TTokenPinDialog *>(QApplication::activeModalWidget()))
        dialog->reject();
    });
    first = ask(QStringLiteral("Card A"));
    QTRY_COMPARE(raised, 1);
    again = ask(QStringLiteral("Card A"));
    other = ask(QStringLiteral("Card B"));
    const auto answered = [](std::future<std::optional<QByteArray>> &answer) {
      return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    QTRY_VERIFY(answered(first) && answered(again) && answered(other));
    QCOMPARE(first.get().value_or("none"), QByteArray("1111"));
    QCOMPARE(again.get().value_or("none"), QByteArray("1111"));
    QVERIFY(!other.get());
    QCOMPARE(prompts.size(), 2);
    QVERIFY(prompts[0].contains(QStringLiteral("\"Card A\"")));
    QVERIFY(prompts[1].contains(QStringLiteral("\"Card B\"")));
  }

  // Two of the library's threads need the card's PIN at once, as two connections that want its
  // key do: the person is asked once, a wrong PIN costs the card one try, not one per thread,
  // and the right one serves both. An empty PIN cannot be given.
  void requestsForOneTokenShareOneLogin() {
    PK11SlotInfo *slot = PK11_FindSlotByName(SoftToken::Label);
    QVERIFY(slot);
    const auto freeSlot = qScopeGuard([slot] { PK11_FreeSlot(slot); });
    // The tests before logged in.
    QCOMPARE(PK11_Logout(slot), SECSuccess);
    const int wrongBefore = SoftToken::WrongPins();
    QVERIFY(wrongBefore >= 0);

    std::atomic<pid_t> threads[2] = {0, 0};
    bool emptyRefused = false;
    std::vector<PinDialogSeen> seen;
    DialogDriver<TTokenPinDialog> pinDialogs(
        [&seen, &emptyRefused](TTokenPinDialog *dialog, int number) {
          seen.push_back({dialog->lblPrompt->text(),
                          dialog->lblWarning->isVisible() ? dialog->lblWarning->text() : QString(),
                          dialog->edPin->echoMode() == QLineEdit::Password});
          if (number == 1) {
            QTest::keyClick(dialog->edPin, Qt::Key_Return);
            emptyRefused = !dialog->btnOk->isEnabled() && dialog->isVisible();
          }
          QTest::keyClicks(dialog->edPin,
                           number == 1 ? QStringLiteral("0000") : QLatin1String(SoftToken::Pin));
          QTest::keyClick(dialog->edPin, Qt::Key_Return);
        },
        // Answered once both threads wait: one for the person, the other for its login, or, as
        // it was before, for the same question.
        [&threads] { return Sleeps(threads[0]) && Sleeps(threads[1]); });
    const auto authenticate = [slot](std::atomic<pid_t> &thread) {
      return std::async(std::launch::async, [slot, &thread] {
        thread = gettid();
        return PK11_Authenticate(slot, PR_TRUE, nullptr);
      });
    };
    std::future<SECStatus> first = authenticate(threads[0]);
    std::future<SECStatus> second = authenticate(threads[1]);
    const auto cancelOpenDialogs = qScopeGuard([] {
      while (auto *dialog = qobject_cast<TTokenPinDialog *>(QApplication::activeModalWidget()))
        dialog->reject();
    });
    const auto answered = [](std::future<SECStatus> &answer) {
      return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    QTRY_VERIFY_WITH_TIMEOUT(answered(first) && answered(second), WindowFixture::Timeout);
    QCOMPARE(first.get(), SECSuccess);
    QCOMPARE(second.get(), SECSuccess);
    QCOMPARE(SoftToken::WrongPins() - wrongBefore, 1);
    QCOMPARE(seen.size(), 2u);
    QVERIFY(emptyRefused);
    QVERIFY(seen[1].warning.contains(QStringLiteral("The PIN was wrong")));
  }

  // Certificate requests and tokens leave the home folder as empty as it was.
  void writesNothingToTheHomeFolder() {
    FWindow.Close();
    QCOMPARE(TestRun::HomeEntries(), QStringList());
  }

private:
  const TestAuthority FAuthority = CompanyAuthority();
  TlsServers FServers;
  WindowFixture FWindow;
};

int main(int argc, char *argv[]) {
  return RunEndToEndTest<SmartCardTest>(
      argc, argv,
      [] {
        TestRun::EnterFreshHome();
        SoftToken::Configure(TokenFolder());
      },
      Administer);
}

#include "tst_smartcard.moc"
