// SPDX-License-Identifier: MIT
#include "tests/certificates/testpki.h"
#include "tests/signon/kerberosrealm.h"
#include "tests/signon/negotiateserver.h"
#include "tests/support/e2emain.h"
#include "tests/support/windowfixture.h"
#include "window/pagequestions/signindialog.h"

#include <QPointer>
#include <QWebEnginePage>

#include <memory>

// Single sign-on with the person's Kerberos ticket, against a realm and web servers of the
// test's own, in plain HTTP and over TLS with a certificate that the home folder's certificate
// database trusts; every host name leads to this machine. Built with the deployment's list
// ".sso.example.org;intranet.example.org", or with the default empty list, where no host gets
// the ticket.
namespace {

const QString SignedIn = QStringLiteral("Signed in as %1").arg(KerberosRealm::Person);
const QString Refused = QStringLiteral("Not signed in");
// A page under /negotiate asks for the ticket only; one under /either also offers a password.
const QString TicketOnly = QStringLiteral("/negotiate");
const QString PasswordToo = QStringLiteral("/either");

// Each host has its service principal, so that a ticket sent where it must not go signs in.
const QStringList WebHosts = {
    QStringLiteral("www.sso.example.org"),
    QStringLiteral("sso.example.org"),
    QStringLiteral("intranet.example.org"),
    QStringLiteral("www.intranet.example.org"),
    QStringLiteral("evil-sso.example.org"),
    QStringLiteral("www.example.org"),
    QStringLiteral(QUILLMERE_SERVICE_HOST),
    QStringLiteral("nocache.sso.example.org"),
    QStringLiteral("nocache-password.sso.example.org"),
    QStringLiteral("expired.sso.example.org"),
};

QStringList Schemes(const QList<NegotiateServer::Request> &requests) {
  QStringList schemes;
  for (const NegotiateServer::Request &request : requests)
    schemes << request.scheme;
  return schemes;
}

enum class NoTicket { CacheDestroyed, Expired };

const QString Http = QStringLiteral("http");
const QString Https = QStringLiteral("https");

// Made before the runtime starts, so that the engine finds the home folder's certificate
// database whenever it first looks.
std::unique_ptr<TestPki> Pki;

} // namespace

class TestNegotiate : public QObject {
  Q_OBJECT

  TSignInDialog *SignInDialog() const { return FWindow->findChild<TSignInDialog *>(); }

  // Gone before the next load: the window asks one question at a time.
  void DismissSignIn() {
    if (QPointer<TSignInDialog> dialog = SignInDialog()) {
      dialog->reject();
      QTRY_VERIFY(!dialog);
    }
  }

  WindowFixture FWindow;
  KerberosRealm FRealm;
  NegotiateServer FSpnego;

private slots:
  void initTestCase() {
    QVERIFY(FRealm.Start(WebHosts));
    // Before the first page: the runtime's network side reads them when it starts.
    qputenv("KRB5_CONFIG", FRealm.ConfigPath().toLocal8Bit());
    qputenv("KRB5CCNAME", "FILE:" + FRealm.CachePath().toLocal8Bit());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The runtime checks the certificate against the address that the test's host rules map each
    // host to.
    QVERIFY(Pki->MakeServer(QStringLiteral("spnego"), WebHosts + QStringList{"127.0.0.1"},
                            now.addDays(-1), now.addDays(30)));
    QVERIFY(FSpnego.Start(FRealm.Environment(), Pki->Path(QStringLiteral("spnego.crt")),
                          Pki->Path(QStringLiteral("spnego.key"))));
    // One window for all: each case loads a host of its own.
    QVERIFY(FWindow.Open());
  }
  void cleanupTestCase() { FWindow.Close(); }
  void init() { QVERIFY(FRealm.SignIn()); }
  void cleanup() { DismissSignIn(); }

  // Over TLS only: in plain HTTP anyone on the way could take the ticket and replay it.
  void onlyListedHostsGetTheTicketOverTls_data() {
    QTest::addColumn<QString>("server"); // the address's scheme
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("listed"); // on the deployment's list
    QTest::newRow("below a leading-dot entry")
        << Https << "www.sso.example.org" << TicketOnly << true;
    QTest::newRow("the leading-dot entry's own domain")
        << Https << "sso.example.org" << TicketOnly << true;
    QTest::newRow("an exact entry, password offered too")
        << Https << "intranet.example.org" << PasswordToo << true;
    QTest::newRow("below a leading-dot entry, in plain HTTP")
        << Http << "www.sso.example.org" << TicketOnly << false;
    QTest::newRow("an exact entry in plain HTTP, password offered too")
        << Http << "intranet.example.org" << PasswordToo << false;
    QTest::newRow("below an exact entry")
        << Https << "www.intranet.example.org" << TicketOnly << false;
    QTest::newRow("look-alike with a hyphen, password offered too")
        << Https << "evil-sso.example.org" << PasswordToo << false;
    QTest::newRow("another host, password offered too")
        << Https << "www.example.org" << PasswordToo << false;
    QTest::newRow("the service host") << Https << QUILLMERE_SERVICE_HOST << TicketOnly << false;
  }

  void onlyListedHostsGetTheTicketOverTls() {
    QFETCH(QString, server);
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(bool, listed);
    QVERIFY(FWindow.Load(FSpnego.Url(server, host, path)));
    const QList<NegotiateServer::Request> requests = FSpnego.Requests(server, host, path);
    if (listed && QUILLMERE_TEST_WITH_NEGOTIATE_LIST) {
      // Asked once, then signed in with the ticket: no question to the person.
      QCOMPARE(FWindow.MainPage()->title(), SignedIn);
      QCOMPARE(Schemes(requests), (QStringList{QString(), QStringLiteral("Negotiate")}));
      QCOMPARE(requests.last().principal, QString::fromLatin1(KerberosRealm::Person));
      QVERIFY(!SignInDialog());
    } else {
      // The load has ended: the server asked once and the runtime sent no ticket. Where the
      // server also takes a password, the window asks for it.
      QCOMPARE(FWindow.MainPage()->title(), Refused);
      QCOMPARE(Schemes(requests), QStringList{QString()});
      QCOMPARE(SignInDialog() != nullptr, path == PasswordToo);
    }
  }

  void withoutATicketNothingIsSentAndNothingRepeats_data() {
    if (!QUILLMERE_TEST_WITH_NEGOTIATE_LIST)
      QSKIP("Without a list no host gets a ticket at all");
    QTest::addColumn<NoTicket>("how");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::newRow("cache destroyed")
        << NoTicket::CacheDestroyed << "nocache.sso.example.org" << TicketOnly;
    QTest::newRow("cache destroyed, password offered too")
        << NoTicket::CacheDestroyed << "nocache-password.sso.example.org" << PasswordToo;
    QTest::newRow("ticket expired") << NoTicket::Expired << "expired.sso.example.org" << TicketOnly;
  }

  void withoutATicketNothingIsSentAndNothingRepeats() {
    QFETCH(NoTicket, how);
    QFETCH(QString, host);
    QFETCH(QString, path);
    if (how == NoTicket::CacheDestroyed) {
      QVERIFY(FRealm.SignOut());
    } else {
      QVERIFY(FRealm.SignIn(QStringLiteral("1s")));
      QTRY_VERIFY_WITH_TIMEOUT(!FRealm.TicketWorks(), 20000);
    }
    QVERIFY(FWindow.Load(FSpnego.Url(Https, host, path)));
    QCOMPARE(FWindow.MainPage()->title(), Refused);
    QCOMPARE(SignInDialog() != nullptr, path == PasswordToo);
    // The load has ended, and the server saw no more than this: no credentials, and one request
    // at most after the first, when the runtime found no ticket to send.
    const QStringList schemes = Schemes(FSpnego.Requests(Https, host, path));
    QVERIFY2(!schemes.isEmpty() && schemes.size() <= 2, qPrintable(schemes.join(u',')));
    QCOMPARE(schemes.count(QString()), schemes.size());

    // With a ticket again, loading the page once more signs in.
    DismissSignIn();
    QVERIFY(FRealm.SignIn());
    QVERIFY(FWindow.Load(FSpnego.Url(Https, host, path)));
    QCOMPARE(FWindow.MainPage()->title(), SignedIn);
  }
};

int main(int argc, char *argv[]) {
  return RunEndToEndTest<TestNegotiate>(argc, argv, [] { Pki = TestPki::MakeHome(); });
}
#include "tst_negotiate.moc"
