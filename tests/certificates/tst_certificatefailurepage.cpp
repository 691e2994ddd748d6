// SPDX-License-Identifier: MIT
#include "window/loadfailures/certificatefailurepage.h"

#include <QLocale>
#include <QTest>

namespace {

// Checks the wording for certificate errors without a window or a running engine. The data rows
// pair an error, built by Detailed or CodeOnly, with the phrase expected for it; that phrase is
// checked by itself and inside the status text. Further tests check which codes count as
// certificate errors and what the HTML page shows, escapes and leaves out. The two dates lie a
// year to either side of the start, so they stay past and future during the run.
const QString Url = QStringLiteral("https://service.example.org:8443/login.aspx");
const QDateTime LastYear = QDateTime::currentDateTime().addYears(-1);
const QDateTime NextYear = QDateTime::currentDateTime().addYears(1);

// The expected date follows the machine's locale, so the rows hold no fixed date text that would
// fail under another language.
QString DateText(const QDateTime &moment) {
  return QLocale::system().toString(moment.date(), QLocale::LongFormat);
}

// A certificate error with the details the engine gives when it has the certificate.
TCertificateError Detailed(int errorCode, const QDateTime &validFrom, const QDateTime &validUntil,
                           const QString &description = {}) {
  return {Url,
          errorCode,
          description,
          QStringLiteral("Example Issuing CA"),
          {QStringLiteral("www.example.org"), QStringLiteral("example.org")},
          validFrom,
          validUntil};
}

// Only what a failed load says: the code and the address.
TCertificateError CodeOnly(int errorCode) { return {Url, errorCode, {}, {}, {}, {}, {}}; }

} // namespace

class TestCertificateFailurePage : public QObject {
  Q_OBJECT

private slots:
  // Several codes appear both with details and as a bare code, because the wording has to work
  // with either. Where the details add nothing to the phrase, as for -202, both rows expect the
  // same words.
  void theEngineErrorsAreSaidInWords_data() {
    QTest::addColumn<TCertificateError>("error");
    QTest::addColumn<QString>("words");
    const QString untrusted =
        QStringLiteral("the certificate is not issued by an authority this computer trusts");
    QTest::newRow("authority") << Detailed(-202, LastYear, NextYear) << untrusted;
    QTest::newRow("authority, code only") << CodeOnly(-202) << untrusted;
    QTest::newRow("legacy authority") << CodeOnly(-215) << untrusted;
    // Code -201 stands for both date errors, and only the dates tell them apart. Here the validity
    // ended a year ago; in the next row it begins a year from now.
    QTest::newRow("expired") << Detailed(-201, LastYear.addDays(-30), LastYear)
                             << QStringLiteral("the certificate expired on ") + DateText(LastYear);
    QTest::newRow("not yet valid")
        << Detailed(-201, NextYear, NextYear.addDays(30))
        << QStringLiteral("the certificate is not valid until ") + DateText(NextYear);
    // Without dates the two cases cannot be told apart, so the phrase names both.
    QTest::newRow("dates, code only")
        << CodeOnly(-201) << QStringLiteral("the certificate has expired or is not valid yet");
    // The host comes from the address without its port, and the certificate's names follow in
    // their given order, joined by commas.
    QTest::newRow("name") << Detailed(-200, LastYear, NextYear)
                          << QStringLiteral("the certificate is not valid for service.example.org "
                                            "(it is for www.example.org, example.org)");
    QTest::newRow("name, code only")
        << CodeOnly(-200) << QStringLiteral("the certificate is not valid for service.example.org");
    QTest::newRow("revoked") << CodeOnly(-206)
                             << QStringLiteral("the certificate was revoked by its issuer");
    QTest::newRow("revocation unknown")
        << CodeOnly(-205)
        << QStringLiteral("whether the certificate was revoked could not be checked");
    // The engine's description follows a colon and brings its own full stop.
    QTest::newRow("weak signature")
        << Detailed(-208, LastYear, NextYear, QStringLiteral("The signature is weak."))
        << QStringLiteral("the certificate is signed in a weak way: The signature is weak.");
    QTest::newRow("weak key") << CodeOnly(-211)
                              << QStringLiteral("the certificate's key is too weak");
    QTest::newRow("invalid") << Detailed(-207, LastYear, NextYear, QStringLiteral("It is broken."))
                             << QStringLiteral("the certificate is invalid: It is broken.");
    QTest::newRow("pinned key") << CodeOnly(-150)
                                << QStringLiteral(
                                       "the certificate is not one this site is known to use");
    // A code that has no phrase of its own is shown as a number, so the reader still has something
    // to report.
    QTest::newRow("unknown code")
        << Detailed(-216, LastYear, NextYear, QStringLiteral("Something else."))
        << QStringLiteral("the certificate is not accepted (error -216): Something else.");
  }

  void theEngineErrorsAreSaidInWords() {
    QFETCH(TCertificateError, error);
    QFETCH(QString, words);
    QCOMPARE(CertificateProblem(error), words);
    // The phrase is set into a whole sentence here, and the host again appears without port 8443.
    QCOMPARE(
        CertificateFailureStatusText(error),
        QStringLiteral("The certificate of service.example.org is not accepted: %1.").arg(words));
  }

  // The rows sit on both sides of each edge that matters: -200 and -218 are the ends of the range
  // and -219 is just outside it. The pinned key error -150 counts as well, although it lies far
  // from the others.
  void everyCertificateCodeIsOne_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("certificate");
    QTest::newRow("connection refused") << -102 << false;
    QTest::newRow("pinned key") << -150 << true;
    QTest::newRow("first") << -200 << true;
    QTest::newRow("last") << -218 << true;
    QTest::newRow("past the last") << -219 << false;
    QTest::newRow("invalid address") << -300 << false;
  }

  void everyCertificateCodeIsOne() {
    QFETCH(int, code);
    QFETCH(bool, certificate);
    QCOMPARE(IsCertificateError(code), certificate);
  }

  void thePageNamesIssuerDatesAndAddress() {
    const QString page = CertificateFailurePage(Detailed(-202, LastYear, NextYear));
    // On the page the phrase is a sentence of its own, with a capital letter and a full stop. A
    // failure prints the text that was not found.
    for (const QString &expected :
         {QStringLiteral("<title>The certificate of service.example.org is not accepted</title>"),
          QStringLiteral("The certificate is not issued by an authority this computer trusts."),
          QStringLiteral("Issued by Example Issuing CA."),
          QStringLiteral("Valid from %1 to %2.").arg(DateText(LastYear), DateText(NextYear)),
          Url.toHtmlEscaped(), QStringLiteral("no way past this")})
      QVERIFY2(page.contains(expected), qPrintable(expected));
  }

  // Names and issuers come from the server: they are text on the page, never markup.
  void theServersWordsAreNoMarkup() {
    // Code -200 is used because its phrase quotes the certificate's names, so both the names and
    // the issuer reach the page.
    TCertificateError error = Detailed(-200, LastYear, NextYear);
    error.Issuer = QStringLiteral("<b>Evil</b>");
    error.Names = {QStringLiteral("<script>x()</script>")};
    const QString page = CertificateFailurePage(error);
    QVERIFY(!page.contains(QStringLiteral("<b>")));
    QVERIFY(!page.contains(QStringLiteral("<script>")));
    // The escaped issuer has to be there too; otherwise a page that simply dropped the issuer
    // would pass.
    QVERIFY(page.contains(QStringLiteral("&lt;b&gt;Evil&lt;/b&gt;")));
  }

  void theCodeOnlyPageLeavesOutWhatIsNotKnown() {
    // CodeOnly leaves the issuer empty and the dates invalid, so a sentence built from them would
    // have a gap in it. The reason for the failure has to appear all the same.
    const QString page = CertificateFailurePage(CodeOnly(-206));
    QVERIFY(page.contains(QStringLiteral("The certificate was revoked by its issuer.")));
    QVERIFY(!page.contains(QStringLiteral("Issued by")));
    QVERIFY(!page.contains(QStringLiteral("Valid from")));
  }
};

// A core application is enough here, so the test needs no display.
QTEST_GUILESS_MAIN(TestCertificateFailurePage)
#include "tst_certificatefailurepage.moc"
