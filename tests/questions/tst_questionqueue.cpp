// SPDX-License-Identifier: MIT
#include "window/questionqueue/questionqueue.h"

#include <QStringList>
#include <QTest>

using TQueue = TQuestionQueue<QString, QString, QString>;

// QTest keeps the values of a data column in a QVariant, so the enum needs a declared metatype
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(TQueue::TTurns)

class TestQuestionQueue : public QObject {
  Q_OBJECT

private slots:
  // Steps: "add <question> <caller>", "answer <question> <answer>", "clear". The log has
  // "ask <question>" as a question is asked, "<caller>:<answer>" as a caller hears, and
  // "down <question>" as a question is taken down unanswered.
  void asksEachQuestionOnceInTurn_data() {
    QTest::addColumn<TQueue::TTurns>("turns");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("log");
    const auto oneAtATime = TQueue::TTurns::OneAtATime;
    const auto allAtOnce = TQueue::TTurns::AllAtOnce;
    QTest::newRow("one waits for the other")
        << oneAtATime << QStringList{"add a 1", "add b 2", "answer a yes", "answer b no"}
        << QStringList{"ask a", "1:yes", "ask b", "2:no"};
    // Caller 4 joins a while it is being asked, caller 3 joins b while it waits, and neither
    // question is asked again. An answer goes to its callers in the order they were added.
    QTest::newRow("asked again while it waits")
        << oneAtATime
        << QStringList{"add a 1", "add b 2", "add b 3", "add a 4", "answer a x", "answer b y"}
        << QStringList{"ask a", "1:x", "4:x", "ask b", "2:y", "3:y"};
    // Caller 2 hears at once although a is still being asked. With b gone from the queue, the
    // answer to a brings no "ask b" after it.
    QTest::newRow("answered before its turn")
        << oneAtATime << QStringList{"add a 1", "add b 2", "answer b no", "answer a yes"}
        << QStringList{"ask a", "2:no", "1:yes"};
    QTest::newRow("no such question")
        << oneAtATime << QStringList{"add a 1", "answer b no"} << QStringList{"ask a"};
    QTest::newRow("asked anew once answered")
        << oneAtATime << QStringList{"add a 1", "answer a x", "add a 2"}
        << QStringList{"ask a", "1:x", "ask a"};
    QTest::newRow("all at once") << allAtOnce
                                 << QStringList{"add a 1", "add b 2", "add a 3", "answer b no",
                                                "answer a yes"}
                                 << QStringList{"ask a", "ask b", "2:no", "1:yes", "3:yes"};
    // Clearing drops the callers without an answer: the later answer to a reaches nobody, and
    // adding a again asks it afresh.
    QTest::newRow("cleared") << allAtOnce
                             << QStringList{"add a 1", "add b 2", "clear", "answer a x", "add a 3"}
                             << QStringList{"ask a", "ask b", "down a", "down b", "ask a"};
    // A question still waiting for its turn is taken down too, though it was never asked. Nothing
    // holds the turn afterwards, so b is asked as soon as it is added.
    QTest::newRow("cleared in turn")
        << oneAtATime << QStringList{"add a 1", "add b 2", "clear", "add b 3", "answer b x"}
        << QStringList{"ask a", "down a", "down b", "ask b", "3:x"};
  }

  void asksEachQuestionOnceInTurn() {
    QFETCH(TQueue::TTurns, turns);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, log);
    QStringList happened;
    // Each question's text is its key, so a question handed over under another's key fails the
    // compare.
    TQueue queue(turns, [&happened](const QString &key, QString &question) {
      QCOMPARE(question, key);
      happened << QStringLiteral("ask ") + key;
    });
    for (const QString &step : steps) {
      const QStringList words = step.split(u' ');
      if (words[0] == QLatin1String("add")) {
        queue.Add(words[1], words[1], words[2]);
      } else if (words[0] == QLatin1String("answer")) {
        // words belongs to this step of the loop and is captured by reference, so the callers have
        // to hear before Answer returns.
        queue.Answer(words[1], [&happened, &words](const QString &caller) {
          happened << caller + u':' + words[2];
        });
      } else {
        queue.Clear(
            [&happened](QString &question) { happened << QStringLiteral("down ") + question; });
      }
    }
    QCOMPARE(happened, log);
  }
};

QTEST_GUILESS_MAIN(TestQuestionQueue)
#include "tst_questionqueue.moc"
