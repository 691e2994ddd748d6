// SPDX-License-Identifier: MIT
#include "window/loadfailures/loadfailurepage.h"
#include "window/loadfailures/retryschedule.h"

#include <QTest>

class TestRetrySchedule : public QObject {
  Q_OBJECT

private slots:
  void delaysDoubleUpToAMinuteWithATenthOfJitter() {
    const QList<int> expected = {2000, 4000, 8000, 16000, 32000, 60000, 60000, 60000};
    // Many schedules, so that the jitter shows its range and never leaves it.
    QList<int> smallest(expected.size(), INT_MAX);
    QList<int> largest(expected.size(), 0);
    for (int run = 0; run < 500; ++run) {
      TRetrySchedule schedule;
      for (int attempt = 0; attempt < expected.size(); ++attempt) {
        const int delay = schedule.NextDelayMs();
        QVERIFY2(delay >= expected[attempt] * 9 / 10 && delay <= expected[attempt] * 11 / 10,
                 qPrintable(QStringLiteral("attempt %1: %2 ms").arg(attempt).arg(delay)));
        smallest[attempt] = std::min(smallest[attempt], delay);
        largest[attempt] = std::max(largest[attempt], delay);
      }
    }
    // Spread: not every desktop at the same moment.
    for (int attempt = 0; attempt < expected.size(); ++attempt)
      QVERIFY(largest[attempt] - smallest[attempt] > expected[attempt] / 10);
  }

  void resetStartsOverFromTheFirstDelay() {
    TRetrySchedule schedule;
    for (int attempt = 0; attempt < 4; ++attempt)
      schedule.NextDelayMs();
    schedule.Reset();
    QVERIFY(schedule.NextDelayMs() <= 2200);
  }

  void networkFailures_data() {
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<bool>("network");
    QTest::addColumn<QString>("words");
    QTest::newRow("refused") << -102 << true << "the server refused the connection";
    QTest::newRow("reset") << -101 << true << "the connection was reset";
    QTest::newRow("no answer") << -324 << true << "closed the connection without an answer";
    QTest::newRow("timed out") << -118 << true << "did not answer in time";
    QTest::newRow("name") << -105 << true << "name could not be found";
    QTest::newRow("no network") << -106 << true << "not connected to a network";
    QTest::newRow("proxy") << -130 << true << "the proxy cannot be reached";
    QTest::newRow("handshake cut") << -107 << true << "secure connection was cut off";
    QTest::newRow("certificate") << -202 << false << "could not be loaded (ERR_CERT)";
    QTest::newRow("blocked") << -20 << false << "could not be loaded (ERR_CERT)";
  }

  void networkFailures() {
    QFETCH(int, errorCode);
    QFETCH(bool, network);
    QFETCH(QString, words);
    QCOMPARE(IsNetworkFailure(errorCode), network);
    const TLoadFailure failure{QStringLiteral("http://a.test/x?y=<b>"), errorCode,
                               QStringLiteral("ERR_CERT"), false,
                               QDateTime::currentDateTime().addSecs(8)};
    const QString status = LoadFailureStatusText(failure);
    QVERIFY2(status.contains(words), qPrintable(status));
    QVERIFY2(
        status.startsWith(network ? "Cannot reach a.test: " : "Cannot show the page of a.test"),
        qPrintable(status));
    QVERIFY2(status.contains(QStringLiteral("Trying again in 8 s")), qPrintable(status));
    const QString page = LoadFailurePage(failure);
    QVERIFY(page.contains(QStringLiteral("http://a.test/x?y=&lt;b&gt;")));
  }

  void aFormIsNotSentAgainAndSaysSo() {
    const TLoadFailure failure{QStringLiteral("http://a.test/form"), -102, QString(), true, {}};
    QVERIFY(LoadFailureStatusText(failure).contains(
        "not sent again; reload (R) goes back to the form"));
    QVERIFY(!LoadFailureStatusText(failure).contains("Trying again"));
  }
};

QTEST_GUILESS_MAIN(TestRetrySchedule)
#include "tst_retryschedule.moc"
