// SPDX-License-Identifier: MIT
#include "platform/callbacks/oneanswer.h"

#include <QStringList>
#include <QTest>

#include <vector>

// Checks that the copies of a question share one answer: the first Give reaches the callback,
// later ones through any copy are dropped, and the default goes out only when the last copy is
// destroyed unanswered.
class TestOneAnswer : public QObject {
  Q_OBJECT

private slots:
  // Each answer is given through the next copy of the question, round the copies.
  void answersOnceAndByDefaultWhenTheLastCopyGoes_data() {
    QTest::addColumn<int>("copies");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("unanswered") << 1 << QStringList() << QStringList{"default"};
    QTest::newRow("unanswered copies") << 3 << QStringList() << QStringList{"default"};
    QTest::newRow("answered") << 1 << QStringList{"yes"} << QStringList{"yes"};
    QTest::newRow("answered twice") << 1 << QStringList{"yes", "no"} << QStringList{"yes"};
    QTest::newRow("answered through copies")
        << 3 << QStringList{"yes", "no", "maybe"} << QStringList{"yes"};
  }

  void answersOnceAndByDefaultWhenTheLastCopyGoes() {
    QFETCH(int, copies);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, expected);
    QStringList given;
    std::vector<TOneAnswer<QString>> question;
    question.emplace_back([&given](const QString &answer) { given << answer; },
                          QStringLiteral("default"));
    for (int copy = 1; copy < copies; ++copy)
      question.push_back(question.front());
    // With 3 copies and the answers yes, no, maybe, copies 0, 1 and 2 each give one, and just yes
    // may arrive.
    for (int i = 0; i < answers.size(); ++i)
      question[i % copies].Give(answers[i]);
    // While a copy remains, nothing but the first answer has gone out.
    while (!question.empty()) {
      // For an unanswered row mid(0, 1) is empty, so a default sent while even one copy is left
      // fails here.
      QCOMPARE(given, answers.mid(0, 1));
      question.pop_back();
    }
    QCOMPARE(given, expected);
  }
};

QTEST_GUILESS_MAIN(TestOneAnswer)
#include "tst_oneanswer.moc"
