// SPDX-License-Identifier: MIT
#include "platform/devtools/contextdownloads.h"

#include <QJsonDocument>
#include <QNetworkProxy>

#include <memory>
#include <utility>

namespace {

const QJsonObject SessionClosedError{
    {"code", -32000}, {"message", QStringLiteral("The browser's DevTools session has ended")}};

} // namespace

TContextDownloads::TContextDownloads(const QUrl &browserSocketUrl, QObject *parent)
    : QObject(parent) {
  FEngine.setProxy(QNetworkProxy::NoProxy);
  connect(&FEngine, &QWebSocket::connected, this, [this] {
    Send(QStringLiteral("Target.setAutoAttach"),
         {{"autoAttach", true}, {"waitForDebuggerOnStart", false}, {"flatten", true}}, {},
         [this](const QJsonObject &) { SetReady(); });
  });
  connect(&FEngine, &QWebSocket::textMessageReceived, this, &TContextDownloads::OnMessage);
  connect(&FEngine, &QWebSocket::disconnected, this, &TContextDownloads::OnClosed);
  connect(&FEngine, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
          &TContextDownloads::OnClosed);
  FEngine.open(browserSocketUrl);
}

// The socket closes as it goes, after the members that its signals would reach.
TContextDownloads::~TContextDownloads() { FEngine.disconnect(this); }

void TContextDownloads::WhenReady(std::function<void()> ready) {
  if (FReady)
    ready();
  else
    FWhenReady.append(std::move(ready));
}

void TContextDownloads::Apply(const QJsonValue &behavior, const QJsonValue &downloadPath,
                              std::function<void(const QJsonObject &error)> done) {
  if (FEngine.state() != QAbstractSocket::ConnectedState) {
    done(SessionClosedError);
    return;
  }
  FBehavior = {{"behavior", behavior}};
  if (!downloadPath.isUndefined())
    FBehavior[QStringLiteral("downloadPath")] = downloadPath;
  struct TOutcome {
    qsizetype pending;
    QJsonObject error;
    std::function<void(const QJsonObject &)> done;
  };
  auto outcome = std::make_shared<TOutcome>(TOutcome{FPageSessions.size(), {}, std::move(done)});
  if (outcome->pending == 0) {
    outcome->done({});
    return;
  }
  for (const QString &session : FPageSessions) {
    Send(QStringLiteral("Page.setDownloadBehavior"), FBehavior, session,
         [outcome](const QJsonObject &answer) {
           if (outcome->error.isEmpty())
             outcome->error = answer[QStringLiteral("error")].toObject();
           if (--outcome->pending == 0)
             outcome->done(outcome->error);
         });
  }
}

void TContextDownloads::Send(const QString &method, const QJsonObject &params,
                             const QString &sessionId, TAnswered answered) {
  QJsonObject command{{"id", ++FLastId}, {"method", method}, {"params", params}};
  if (!sessionId.isEmpty())
    command[QStringLiteral("sessionId")] = sessionId;
  if (answered)
    FAnswers.insert(FLastId, std::move(answered));
  FEngine.sendTextMessage(QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact)));
}

void TContextDownloads::OnMessage(const QString &message) {
  const QJsonObject received = QJsonDocument::fromJson(message.toUtf8()).object();
  if (received.contains(QStringLiteral("id"))) {
    if (TAnswered answered = FAnswers.take(received[QStringLiteral("id")].toInt()))
      answered(received);
    return;
  }
  const QString method = received[QStringLiteral("method")].toString();
  const QJsonObject params = received[QStringLiteral("params")].toObject();
  const QString sessionId = params[QStringLiteral("sessionId")].toString();
  if (method == QStringLiteral("Target.attachedToTarget")) {
    const QJsonObject target = params[QStringLiteral("targetInfo")].toObject();
    if (target[QStringLiteral("type")].toString() != QStringLiteral("page"))
      return;
    FContextId = target[QStringLiteral("browserContextId")].toString();
    FPageSessions.append(sessionId);
    OnPageAttached(sessionId);
  } else if (method == QStringLiteral("Target.detachedFromTarget")) {
    FPageSessions.removeAll(sessionId);
  } else if (method == QStringLiteral("Page.downloadWillBegin") ||
             method == QStringLiteral("Page.downloadProgress")) {
    emit DownloadEvent(method.mid(5), params);
  }
}

// Download events come only from pages whose Page domain is on.
void TContextDownloads::OnPageAttached(const QString &sessionId) {
  Send(QStringLiteral("Page.enable"), {}, sessionId);
  if (!FBehavior.isEmpty())
    Send(QStringLiteral("Page.setDownloadBehavior"), FBehavior, sessionId);
}

void TContextDownloads::OnClosed() {
  FPageSessions.clear();
  for (const TAnswered &answered : std::exchange(FAnswers, {}))
    answered({{"error", SessionClosedError}});
  SetReady();
}

void TContextDownloads::SetReady() {
  FReady = true;
  for (const std::function<void()> &ready : std::exchange(FWhenReady, {}))
    ready();
}
