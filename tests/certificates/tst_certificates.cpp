// SPDX-License-Identifier: MIT
#include "platform/browser/browsercontrol.h"
#include "tests/certificates/testpki.h"
#include "tests/certificates/tlsservers.h"
#include "tests/support/dialogdriver.h"
#include "tests/support/e2emain.h"
#include "tests/support/enginepulse.h"
#include "tests/support/httpserver.h"
#include "tests/support/shownpage.h"
#include "tests/support/windowfixture.h"
#include "window/certificates/clientcertificatedialog.h"
#include "window/controls/action.h"
#include "window/controls/statusbar.h"

#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QWebEngineHistory>
#include <QWebEnginePage>

#include <memory>
#include <vector>

namespace {

// Drives the real browser window against local HTTPS servers and checks what it does with bad
// certificates and with requests for a client certificate. The certificates and home folder are
// made before the engine starts, the HTTPS servers start once in initTestCase, and each test gets
// a new window and plain HTTP server. Tests compare two sides: what the window shows in its title,
// status bar, page and dialogs, and what the servers report having received. The engine's
// remembered client certificate answers outlast a window, so those tests must not share hosts.
constexpr int Timeout = 30000;
const QString Authority = QLatin1String(TestPki::AuthorityName);
const QString Person = QLatin1String(TestPki::PersonName);

// Made before the runtime starts, so that the engine finds the home folder's certificate
// database whenever it first looks.
std::unique_ptr<TestPki> Pki;

// The test keeps its moments in UTC, while the expected text has the local date. At UTC+2, 23:30
// UTC already falls on the next day, so the conversion has to come before date().
QString DateText(const QDateTime &moment) {
  return QLocale::system().toString(moment.toLocalTime().date(), QLocale::LongFormat);
}

// Hosts of the servers that ask for a client certificate, one for each test: the engine keeps
// each answer for its host and port until the program ends.
const QStringList ClientCertificateHosts{QStringLiteral("use.test"), QStringLiteral("cancel.test"),
                                         QStringLiteral("escape.test"),
                                         QStringLiteral("close.test")};

// What a client certificate dialog showed, and what the engine did while it was open.
struct DialogSeen {
  QString prompt;
  // One entry for each certificate offered, with the text of its three columns: person, issuer and
  // validity.
  QList<QStringList> rows;
  // The row's index from 0, or -1 when no row is current.
  int selectedRow;
  bool useIsDefault;
  // Taken while the dialog is still open, to show that the dialog does not hold up the engine.
  EnginePulse pulse;
};

} // namespace

class TestCertificates : public QObject {
  Q_OBJECT

private:
  // Loads a page of the test's HTTP server whose title beats, so that a dialog can see the
  // engine go on.
  bool LoadBeatingPage() { return FWindow.Load(FServer->Url(QStringLiteral("/beating"))); }

  // Builds a driver that records each dialog in seen and then lets act answer it. The driver keeps
  // a reference to seen, so the vector has to be declared before the driver and outlive it; act is
  // copied. Since act runs last, it is what has to close the dialog.
  DialogDriver<TClientCertificateDialog>
  ClientCertificateDriver(std::vector<DialogSeen> &seen,
                          std::function<void(TClientCertificateDialog *)> act) {
    return DialogDriver<TClientCertificateDialog>(
        [this, &seen, act](TClientCertificateDialog *dialog, int) {
          // The rows, the selected row and the pulse are filled in below.
          DialogSeen shown{dialog->lblPrompt->text(), {}, -1, dialog->btnUse->isDefault(), {}};
          for (int row = 0; row < dialog->lvCertificates->topLevelItemCount(); ++row) {
            const QTreeWidgetItem *item = dialog->lvCertificates->topLevelItem(row);
            shown.rows.append({item->text(0), item->text(1), item->text(2)});
          }
          shown.selectedRow =
              dialog->lvCertificates->indexOfTopLevelItem(dialog->lvCertificates->currentItem());
          // The pulse has to be taken before act closes the dialog, or it would say nothing about
          // the time the dialog was open.
          shown.pulse = TakePulse(FWindow->crm);
          seen.push_back(shown);
          act(dialog);
        });
  }

  // The client certificate subjects that server got for "/" on host, in order.
  QStringList SubjectsSeenBy(const QString &server, const QString &host) {
    QStringList subjects;
    for (const TlsServers::Request &request : FTls.Requests(server, host, QStringLiteral("/")))
      subjects << request.subject;
    // A request that came without a certificate gives an empty string, so it still counts as an
    // entry in the list.
    return subjects;
  }

  WindowFixture FWindow;
  // This server is replaced for each test, while FTls below keeps its ports and its reports for
  // the whole run.
  std::unique_ptr<TestHttpServer> FServer;
  TlsServers FTls;
  // These moments are kept because the data rows build the expected date text from the same values
  // that the certificates were made with.
  QDateTime FExpired;
  QDateTime FNotYetValid;

private slots:
  void initTestCase() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    FExpired = now.addDays(-35);
    FNotYetValid = now.addDays(30);
    const QStringList trustedHosts = ClientCertificateHosts;
    // The dates of this certificate are good and its name matches its host, so the missing
    // authority is the one thing wrong with it. The certificates below likewise have one fault
    // each.
    QVERIFY(Pki->MakeServer(QStringLiteral("selfsigned"), {QStringLiteral("selfsigned.test")},
                            now.addDays(-1), now.addDays(30), true));
    // Valid from 400 days ago until 35 days ago. Issued by the trusted authority, it fails by its
    // dates alone.
    QVERIFY(Pki->MakeServer(QStringLiteral("expired"), {QStringLiteral("expired.test")},
                            now.addDays(-400), FExpired));
    QVERIFY(Pki->MakeServer(QStringLiteral("notyet"), {QStringLiteral("notyet.test")}, FNotYetValid,
                            now.addDays(400)));
    // Made for other.test but served to a browser that asks for wrongname.test.
    QVERIFY(Pki->MakeServer(QStringLiteral("wrongname"), {QStringLiteral("other.test")},
                            now.addDays(-1), now.addDays(30)));
    // One certificate names all the client certificate hosts, so their pages load without a
    // certificate error and only the question about the client's own certificate remains.
    QVERIFY(
        Pki->MakeServer(QStringLiteral("trusted"), trustedHosts, now.addDays(-1), now.addDays(30)));
    QJsonArray servers;
    for (const QString &name : {QStringLiteral("selfsigned"), QStringLiteral("expired"),
                                QStringLiteral("notyet"), QStringLiteral("wrongname")})
      servers.append(
          QJsonObject{{QStringLiteral("name"), name},
                      {QStringLiteral("cert"), Pki->Path(name + QStringLiteral(".crt"))},
                      {QStringLiteral("key"), Pki->Path(name + QStringLiteral(".key"))}});
    // Two ports of the same hosts, which ask for a client certificate.
    for (const QString &name : {QStringLiteral("asks"), QStringLiteral("asksagain")})
      servers.append(QJsonObject{{QStringLiteral("name"), name},
                                 {QStringLiteral("cert"), Pki->Path(QStringLiteral("trusted.crt"))},
                                 {QStringLiteral("key"), Pki->Path(QStringLiteral("trusted.key"))},
                                 {QStringLiteral("clientCa"), Pki->AuthorityCertificate()}});
    // All six servers start together: the four with a bad certificate and the two that ask for
    // one.
    QVERIFY(FTls.Start(servers));
  }

  void init() {
    // The routes have to be in place before a test loads them. The titles first and second let a
    // test see which page the window is on.
    FServer = std::make_unique<TestHttpServer>();
    FServer->Route("/first",
                   TestHttpServer::Response{200, "text/html", "<title>first</title>", {}});
    FServer->Route("/second",
                   TestHttpServer::Response{200, "text/html", "<title>second</title>", {}});
    FServer->Route("/beating",
                   TestHttpServer::Response{200,
                                            "text/html",
                                            "<title>Beating</title><script>" +
                                                BeatingTitleScript("Beating") + "</script>",
                                            {}});
    QVERIFY(FWindow.Open());
  }

  void cleanup() {
    // The window closes before its server goes, so an open page does not lose the server while it
    // is still shown.
    FWindow.Close();
    FServer.reset();
  }

  // Qt Test runs initTestCase before it asks for these rows, so FExpired and FNotYetValid are
  // already set. The self-signed row expects its own host as issuer, because such a certificate
  // names itself.
  void certificateErrorsSayWhatIsWrong_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("issuer");
    QTest::newRow("self-signed")
        << "selfsigned"
        << "selfsigned.test"
        << "the certificate is not issued by an authority this computer trusts"
        << "selfsigned.test";
    QTest::newRow("expired") << "expired"
                             << "expired.test"
                             << QStringLiteral("the certificate expired on ") + DateText(FExpired)
                             << Authority;
    QTest::newRow("not yet valid")
        << "notyet"
        << "notyet.test"
        << QStringLiteral("the certificate is not valid until ") + DateText(FNotYetValid)
        << Authority;
    QTest::newRow("wrong name") << "wrongname"
                                << "wrongname.test"
                                << "the certificate is not valid for wrongname.test (it is for "
                                   "other.test)"
                                << Authority;
  }

  // The window's own page says what is wrong, and so does the status bar; the failed address is
  // no page of the history, and back goes back from the page the window was on.
  void certificateErrorsSayWhatIsWrong() {
    QFETCH(QString, server);
    QFETCH(QString, host);
    QFETCH(QString, words);
    QFETCH(QString, issuer);
    QVERIFY(FWindow.Load(FServer->Url(QStringLiteral("/first"))));
    QVERIFY(FWindow.Load(FServer->Url(QStringLiteral("/second"))));
    // Counted after two good loads, so that the failed load can be shown to add nothing.
    const int historyCount = FWindow.MainPage()->history()->count();
    const QString url = FTls.Url(server, host, QStringLiteral("/page"));
    FWindow->crm->Load(url);
    const QString status =
        QStringLiteral("The certificate of %1 is not accepted: %2.").arg(host, words);
    // The load goes on in the background, so both the status bar and the page are waited for. The
    // page is read again once the address is in it, and the checks below use that one text.
    QTRY_COMPARE_WITH_TIMEOUT(FWindow->StatusBar->SimpleText(), status, Timeout);
    QTRY_VERIFY_WITH_TIMEOUT(ShownText(FWindow->crm).contains(url), Timeout);
    const QString page = ShownText(FWindow->crm);
    // The page begins the phrase with a capital and ends it with a full stop: "the certificate
    // expired on" in the status bar is "The certificate expired on" here.
    for (const QString &expected :
         {QStringLiteral("The certificate of %1 is not accepted").arg(host),
          words.left(1).toUpper() + words.mid(1) + u'.', QStringLiteral("Issued by ") + issuer,
          QStringLiteral("Valid from "), QStringLiteral("no way past this")})
      QVERIFY2(page.contains(expected), qPrintable(page));
    // A certificate failure must not be announced as something the window will retry by itself.
    QVERIFY2(!page.contains(QStringLiteral("Trying again")), qPrintable(page));
    // The address box keeps the failed address even though the history does not have it.
    QCOMPARE(FWindow->edAddress->text(), url);
    // The server got no request for the page: the connection ended before anything was asked over
    // it.
    QVERIFY(FTls.Requests(server, host, QStringLiteral("/page")).isEmpty());

    QCOMPARE(FWindow.MainPage()->history()->count(), historyCount);
    QCOMPARE(FWindow.MainPage()->history()->currentItem().url(),
             QUrl(FServer->Url(QStringLiteral("/second"))));
    QVERIFY(FWindow->actPrev->isEnabled());
    // The current history entry is still /second, so going back must lead to /first. If the failed
    // page were an entry of its own, back would end at /second instead.
    FWindow->actPrev->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(FWindow->windowTitle(), QStringLiteral("first"), Timeout);
    QTRY_VERIFY_WITH_TIMEOUT(!ShownText(FWindow->crm).contains(url), Timeout);
    // The message belongs to the failed load and must not remain under a good page.
    QTRY_COMPARE(FWindow->StatusBar->SimpleText(), QString());
  }

  // The engine blocks them; the page around them shows, and the window says nothing of them.
  void framesAndResourcesWithABadCertificateStayBlocked() {
    // The image and the frame use different faults, an unknown authority and an expired
    // certificate, so blocking is checked for both.
    const QString image = FTls.Url(QStringLiteral("selfsigned"), QStringLiteral("selfsigned.test"),
                                   QStringLiteral("/image"));
    const QString frame = FTls.Url(QStringLiteral("expired"), QStringLiteral("expired.test"),
                                   QStringLiteral("/frame"));
    // The script reports through the title: naturalWidth is 0 for an image that did not load, so
    // the title becomes "image blocked". Both addresses are put in by one call of arg.
    FServer->Route("/mixed",
                   TestHttpServer::Response{
                       200,
                       "text/html",
                       QStringLiteral("<title>mixed</title><p>around them</p>"
                                      "<img id=image src='%1'><iframe src='%2'></iframe><script>"
                                      "onload = () => document.title ="
                                      " image.naturalWidth > 0 ? 'image shown' : 'image blocked';"
                                      "</script>")
                           .arg(image, frame)
                           .toUtf8(),
                       {}});
    FWindow->crm->Load(FServer->Url(QStringLiteral("/mixed")));
    // The page's load event waits for the image and the frame to end, one way or the other.
    QTRY_COMPARE_WITH_TIMEOUT(FWindow->windowTitle(), QStringLiteral("image blocked"), Timeout);
    // The title speaks only for the image. The servers' reports show for both the image and the
    // frame that no request got through.
    QVERIFY(FTls.Requests(QStringLiteral("selfsigned"), QStringLiteral("selfsigned.test"),
                          QStringLiteral("/image"))
                .isEmpty());
    QVERIFY(FTls.Requests(QStringLiteral("expired"), QStringLiteral("expired.test"),
                          QStringLiteral("/frame"))
                .isEmpty());
    QVERIFY(ShownText(FWindow->crm).contains(QStringLiteral("around them")));
    // A blocked part of a page is not a failed load, so the status bar must not mention a
    // certificate.
    QVERIFY(!FWindow->StatusBar->SimpleText().contains(QStringLiteral("certificate")));
  }

  // The dialog asks even for the one certificate there is; the server gets the chosen one, and
  // the same host on another port gets it without a question.
  void theChosenCertificateIsSentAndHoldsForTheHost() {
    // The page with the beating title has to be loaded first, as the pulse taken in the dialog
    // looks for its beat.
    QVERIFY(LoadBeatingPage());
    std::vector<DialogSeen> seen;
    const auto driver = ClientCertificateDriver(seen, [](TClientCertificateDialog *dialog) {
      QTest::mouseClick(dialog->btnUse, Qt::LeftButton);
    });
    const QString host = QStringLiteral("use.test");
    FWindow->crm->Load(FTls.Url(QStringLiteral("asks"), host, QStringLiteral("/")));
    // The server's page puts the common name it received into its title, so the title shows that
    // the certificate arrived and whose it was.
    QTRY_COMPARE_WITH_TIMEOUT(FWindow->windowTitle(), QStringLiteral("Certificate ") + Person,
                              Timeout);
    // The title comes before the load's end, which the next load must not overtake.
    QTRY_VERIFY_WITH_TIMEOUT(!FWindow->Loading(), Timeout);
    QCOMPARE(seen.size(), 1u);
    const DialogSeen &dialog = seen.front();
    // QUrl's authority includes the port, so the prompt has to show the host and port together, as
    // in use.test:8443 for a server on port 8443.
    const QString shownHost = QUrl(FTls.Url(QStringLiteral("asks"), host, {})).authority();
    QVERIFY2(dialog.prompt.contains(shownHost), qPrintable(dialog.prompt));
    QCOMPARE(dialog.rows.size(), 1);
    // Only the person and the issuer are compared exactly. The third column, the validity, just
    // has to hold some text.
    QCOMPARE(dialog.rows.front().mid(0, 2), (QStringList{Person, Authority}));
    QVERIFY2(!dialog.rows.front().at(2).isEmpty(), "no date of validity");
    QCOMPARE(dialog.selectedRow, 0);
    QVERIFY(dialog.useIsDefault);
    // Both signs are needed: the developer tools answered, and the page's own script went on
    // running while the dialog was open.
    QVERIFY(dialog.pulse.devToolsAnswered);
    QVERIFY(dialog.pulse.pageBeat);
    QCOMPARE(SubjectsSeenBy(QStringLiteral("asks"), host), QStringList{Person});

    FWindow->crm->Load(FTls.Url(QStringLiteral("asksagain"), host, QStringLiteral("/")));
    // The title may still be the one from the first load, which is the same text, so the test
    // waits for the second server's report instead.
    QTRY_COMPARE_WITH_TIMEOUT(SubjectsSeenBy(QStringLiteral("asksagain"), host),
                              QStringList{Person}, Timeout);
    // Checked at the end, so that a second dialog during the load from the other port would be
    // counted.
    QCOMPARE(driver.Count(), 1);
  }

  // Each way of dismissing the dialog has a host of its own. With a shared host the engine would
  // reuse the first answer, and the later rows would see no dialog.
  void dismissingTheDialogSendsNoCertificate_data() {
    QTest::addColumn<Dismissal>("how");
    QTest::addColumn<QString>("host");
    QTest::newRow("Cancel") << Dismissal::CancelButton << "cancel.test";
    QTest::newRow("Escape") << Dismissal::EscapeKey << "escape.test";
    QTest::newRow("close") << Dismissal::Close << "close.test";
  }

  // The server's answer to a request without a certificate shows, and the host is not asked
  // again, on this port or another.
  void dismissingTheDialogSendsNoCertificate() {
    QFETCH(Dismissal, how);
    QFETCH(QString, host);
    QVERIFY(LoadBeatingPage());
    std::vector<DialogSeen> seen;
    // The way of dismissing is captured by value, as the driver calls this function later, from
    // within the dialog.
    const auto driver = ClientCertificateDriver(
        seen, [how](TClientCertificateDialog *dialog) { Dismiss(dialog, how, dialog->btnCancel); });
    FWindow->crm->Load(FTls.Url(QStringLiteral("asks"), host, QStringLiteral("/")));
    QTRY_COMPARE_WITH_TIMEOUT(FWindow->windowTitle(), QStringLiteral("No certificate"), Timeout);
    // The title comes before the load's end, which the next load must not overtake.
    QTRY_VERIFY_WITH_TIMEOUT(!FWindow->Loading(), Timeout);
    QCOMPARE(seen.size(), 1u);
    QVERIFY(seen.front().pulse.devToolsAnswered);
    QVERIFY(seen.front().pulse.pageBeat);
    // A list with one empty string means one request that came without a certificate. An empty
    // list would mean that no request came at all.
    QCOMPARE(SubjectsSeenBy(QStringLiteral("asks"), host), QStringList{QString()});
    // Going to another page changes the title, so "No certificate" below can only come from the
    // second server's page and not be left over from the first.
    QVERIFY(LoadBeatingPage());
    FWindow->crm->Load(FTls.Url(QStringLiteral("asksagain"), host, QStringLiteral("/")));
    QTRY_COMPARE_WITH_TIMEOUT(FWindow->windowTitle(), QStringLiteral("No certificate"), Timeout);
    QTRY_VERIFY_WITH_TIMEOUT(!FWindow->Loading(), Timeout);
    QCOMPARE(SubjectsSeenBy(QStringLiteral("asksagain"), host), QStringList{QString()});
    // The first port is asked again, to show that the refusal also holds where it was given. Its
    // server then has two requests, both without a certificate.
    QVERIFY(FWindow.Load(FTls.Url(QStringLiteral("asks"), host, QStringLiteral("/"))));
    QCOMPARE(SubjectsSeenBy(QStringLiteral("asks"), host), (QStringList{QString(), QString()}));
    // One dialog for three loads: the answer given first served the other two.
    QCOMPARE(driver.Count(), 1);
  }
};

// The callback fills Pki and sets HOME before the runtime starts. As Pki is a global, its
// temporary folder stays in place for the whole run and is removed only when the program's static
// objects are destroyed.
int main(int argc, char *argv[]) {
  return RunEndToEndTest<TestCertificates>(argc, argv, [] { Pki = TestPki::MakeHome(); });
}

#include "tst_certificates.moc"
