// SPDX-License-Identifier: MIT
#include "platform/devtools/devtoolstargetlookup.h"

#include "platform/devtools/devtoolsconnection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <memory>

namespace {

// Finds which DevTools target is a given page by setting this variable to a token in the page and
// looking for it in every page target. A round goes from ListTargets, which marks the page and
// fetches the target list, through OnTargetList to one ProbeTarget for each page target, and
// OnProbeDone gathers the results. A round without a match starts another while attempts are left.
// Success, exhaustion and both timers all end in Finish, which reports once.
constexpr char MarkVariable[] = "quillmereDevToolsMark";
// A navigation between marking and probing wipes the mark; the page is marked again then.
constexpr int Attempts = 3;
// Upper bound for one lookup, should a target never answer.
constexpr int LookupTimeoutMs = 10000;
// A page whose script never yields cannot take its mark; the caller need not wait long for that.
constexpr int MarkTimeoutMs = 2000;

} // namespace

TDevToolsTargetLookup::TDevToolsTargetLookup(QWebEnginePage *page, const QString &token,
                                             const QByteArray &server, QObject *parent)
    : QObject(parent), FPage(page), FToken(token), FServer(server),
      FNetwork(new QNetworkAccessManager(this)), FAttemptsLeft(Attempts) {
  FNetwork->setProxy(QNetworkProxy::NoProxy);
  FMarkDeadline.setSingleShot(true);
  connect(&FMarkDeadline, &QTimer::timeout, this, [this] { Finish(QString()); });
}

void TDevToolsTargetLookup::Start() {
  // This limit covers all rounds together, while the mark's deadline starts again in each round.
  QTimer::singleShot(LookupTimeoutMs, this, [this] { Finish(QString()); });
  ListTargets();
}

void TDevToolsTargetLookup::ListTargets() {
  --FAttemptsLeft;
  // The token goes into the script as it is, so it must hold no quote, backslash or line break.
  // Using var lets a later round set the same variable again without an error.
  const QString mark = QStringLiteral("var %1 = \"%2\";").arg(MarkVariable, FToken);
  // The script's callback may come after the lookup has deleted itself, for instance when the
  // mark's deadline has passed, so it holds a guarded pointer.
  QPointer<TDevToolsTargetLookup> self(this);
  FMarkDeadline.start(MarkTimeoutMs);
  FPage->runJavaScript(mark, QWebEngineScript::ApplicationWorld, [self](const QVariant &) {
    if (!self)
      return;
    self->FMarkDeadline.stop();
    QNetworkReply *reply = self->FNetwork->get(
        QNetworkRequest(QUrl(QStringLiteral("http://%1/json/list").arg(self->FServer))));
    connect(reply, &QNetworkReply::finished, self,
            [self = self.data(), reply] { self->OnTargetList(reply); });
  });
}

// A failed request or an unreadable answer gives an empty array, and so counts as a round without
// a match.
void TDevToolsTargetLookup::OnTargetList(QNetworkReply *reply) {
  reply->deleteLater();
  const QJsonArray targets = QJsonDocument::fromJson(reply->readAll()).array();
  for (const QJsonValue &target : targets) {
    if (target[QStringLiteral("type")].toString() == QStringLiteral("page"))
      ProbeTarget(target[QStringLiteral("webSocketDebuggerUrl")].toString(),
                  target[QStringLiteral("devtoolsFrontendUrl")].toString());
  }
  // With no page in the list no probe will ever report, so the round is ended here by hand;
  // OnProbeDone leaves a zero count alone and goes on to the next attempt.
  if (FPendingProbes == 0)
    OnProbeDone(false, QString());
}

// Asks every isolated script world of the target's frames for the mark.
void TDevToolsTargetLookup::ProbeTarget(const QString &webSocketUrl, const QString &frontendUrl) {
  ++FPendingProbes;
  auto *connection = new TDevToolsConnection(QUrl(webSocketUrl), this);
  TCommandChannel *channel = connection->Channel();
  struct Probe {
    int pendingEvaluations = 0;
    bool contextsListed = false;
    bool done = false;
  };
  auto probe = std::make_shared<Probe>();
  // A match, the last answer and the connection's end can each get here, but a probe may report
  // only once or the pending count would go wrong. The connection is deleted later because this
  // runs inside its own signals or its channel's callbacks.
  auto finish = [this, connection, probe, frontendUrl](bool marked) {
    if (probe->done)
      return;
    probe->done = true;
    connection->deleteLater();
    OnProbeDone(marked, frontendUrl);
  };
  // Both conditions are needed: the count can touch zero between two announced contexts, when the
  // first has answered and the next is not yet known.
  auto finishWhenAllAnswered = [probe, finish] {
    if (probe->contextsListed && probe->pendingEvaluations == 0)
      finish(false);
  };
  connect(connection, &TDevToolsConnection::Closed, this, [finish] { finish(false); });
  connect(
      channel, &TCommandChannel::EventReceived, this,
      [this, channel, probe, finish, finishWhenAllAnswered](const QJsonObject &event) {
        const QJsonObject context =
            event[QStringLiteral("params")][QStringLiteral("context")].toObject();
        // The mark is in an isolated world, so default contexts, and those that do not say which
        // they are, are skipped.
        if (event[QStringLiteral("method")] != QStringLiteral("Runtime.executionContextCreated") ||
            context[QStringLiteral("auxData")][QStringLiteral("isDefault")].toBool(true))
          return;
        ++probe->pendingEvaluations;
        // The typeof test makes a world without the variable answer with a string instead of
        // raising a reference error.
        const QString expression =
            QStringLiteral("typeof %1 === \"string\" ? %1 : \"\"").arg(MarkVariable);
        channel->Send(QStringLiteral("Runtime.evaluate"),
                      {{"expression", expression},
                       {"contextId", context[QStringLiteral("id")]},
                       {"returnByValue", true}},
                      {}, [this, probe, finish, finishWhenAllAnswered](const QJsonObject &answer) {
                        // An error answer, as when the context has gone meanwhile, has no value to
                        // match and counts as unmarked.
                        --probe->pendingEvaluations;
                        if (answer[QStringLiteral("result")][QStringLiteral("result")]
                                  [QStringLiteral("value")]
                                      .toString() == FToken)
                          finish(true);
                        else
                          finishWhenAllAnswered();
                      });
      });
  // The runtime lists the existing contexts before it answers.
  channel->Send(QStringLiteral("Runtime.enable"), {}, {},
                [probe, finishWhenAllAnswered](const QJsonObject &) {
                  probe->contextsListed = true;
                  finishWhenAllAnswered();
                });
}

void TDevToolsTargetLookup::OnProbeDone(bool marked, const QString &frontendUrl) {
  if (FFinished)
    return;
  // A match ends the lookup at once, without waiting for the other probes; what they report later
  // is stopped by FFinished.
  if (marked) {
    // The list names the front end by path; it is served by the same server over http.
    Finish(QStringLiteral("http://%1%2").arg(FServer, frontendUrl));
    return;
  }
  // With three probes, the first two misses leave 2 and 1 and return; the third leaves 0 and
  // decides between another round and giving up.
  if (FPendingProbes > 0 && --FPendingProbes > 0)
    return;
  if (FAttemptsLeft > 0)
    ListTargets();
  else
    Finish(QString());
}

void TDevToolsTargetLookup::Finish(const QString &frontendUrl) {
  if (FFinished)
    return;
  FFinished = true;
  emit Finished(frontendUrl);
  deleteLater();
}
