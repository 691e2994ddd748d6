// SPDX-License-Identifier: MIT
#include "platform/devtools/browserendpoint.h"

#include "platform/devtools/contextdownloads.h"

#include <QFile>
#include <QJsonDocument>
#include <QNetworkProxy>

#include <utility>

namespace {

QString Compact(const QJsonObject &message) {
  return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

// Element.checkVisibility, which current automation clients' scripts call and this runtime lacks.
const QString &CheckVisibilityScript() {
  static const QString script = [] {
    QFile file(QStringLiteral(":/platform/checkvisibility.js"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
  }();
  return script;
}

} // namespace

TBrowserEndpoint::TBrowserEndpoint(QWebSocket *client, quint16 enginePort, QObject *parent)
    : QObject(parent), FClient(client),
      FEngineUrl(
          QStringLiteral("ws://127.0.0.1:%1%2").arg(enginePort).arg(client->requestUrl().path())) {
  FClient->setParent(this);
  // The runtime's server reads a message only in one frame.
  FEngine.setOutgoingFrameSize(FEngine.maxOutgoingFrameSize());
  FEngine.setProxy(QNetworkProxy::NoProxy);
  connect(FClient, &QWebSocket::textMessageReceived, this, &TBrowserEndpoint::OnClientMessage);
  connect(FClient, &QWebSocket::disconnected, this, &TBrowserEndpoint::Close);
  connect(&FEngine, &QWebSocket::connected, this, [this] {
    for (const QString &message : std::exchange(FUnsent, {}))
      FEngine.sendTextMessage(message);
  });
  connect(&FEngine, &QWebSocket::textMessageReceived, this, &TBrowserEndpoint::OnEngineMessage);
  connect(&FEngine, &QWebSocket::disconnected, this, &TBrowserEndpoint::Close);
  connect(&FEngine, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
          &TBrowserEndpoint::Close);
  FEngine.open(FEngineUrl);
}

// The sockets close as they go, after the members that their signals would reach.
TBrowserEndpoint::~TBrowserEndpoint() {
  FEngine.disconnect(this);
  FClient->disconnect(this);
}

void TBrowserEndpoint::OnClientMessage(const QString &message) {
  const QJsonObject command = QJsonDocument::fromJson(message.toUtf8()).object();
  const QString method = command[QStringLiteral("method")].toString();
  const QString world = command[QStringLiteral("params")][QStringLiteral("worldName")].toString();
  if (!world.isEmpty() && (method == QStringLiteral("Page.createIsolatedWorld") ||
                           method == QStringLiteral("Page.addScriptToEvaluateOnNewDocument")))
    FClientWorlds.insert(world);
  if (method == QStringLiteral("Browser.setDownloadBehavior") &&
      !command.contains(QStringLiteral("sessionId"))) {
    SetDownloadBehavior(command, message);
    return;
  }
  SendToEngine(message);
}

void TBrowserEndpoint::OnEngineMessage(const QString &message) {
  // Only the head is looked at, so that large answers (screenshots) pass without being parsed.
  const QStringView head = QStringView(message).left(64);
  if (head.contains(u"\"id\":-") &&
      QJsonDocument::fromJson(message.toUtf8())[QStringLiteral("id")].toInt() < 0)
    return;
  if (head.contains(u"\"Runtime.executionContextCreated\""))
    PrepareClientWorld(QJsonDocument::fromJson(message.toUtf8()).object());
  FClient->sendTextMessage(message);
}

void TBrowserEndpoint::SendToEngine(const QString &message) {
  if (FEngine.state() == QAbstractSocket::ConnectedState)
    FEngine.sendTextMessage(message);
  else
    FUnsent.append(message);
}

// For the one context: the runtime's own download handling of its pages does the work, and their
// download events reach the client as the browser's. Another context's id gets the runtime's own
// answer.
void TBrowserEndpoint::SetDownloadBehavior(const QJsonObject &command, const QString &message) {
  if (!FDownloads) {
    FDownloads = new TContextDownloads(FEngineUrl, this);
    connect(FDownloads, &TContextDownloads::DownloadEvent, this,
            [this](const QString &name, const QJsonObject &params) {
              if (FDownloadEvents)
                FClient->sendTextMessage(
                    Compact({{"method", QStringLiteral("Browser.") + name}, {"params", params}}));
            });
  }
  FDownloads->WhenReady([this, command, message] {
    const QJsonObject params = command[QStringLiteral("params")].toObject();
    const QJsonValue context = params[QStringLiteral("browserContextId")];
    if (!context.isUndefined() && context.toString() != FDownloads->ContextId()) {
      SendToEngine(message);
      return;
    }
    const QJsonValue id = command[QStringLiteral("id")];
    const bool events = params[QStringLiteral("eventsEnabled")].toBool();
    FDownloads->Apply(params[QStringLiteral("behavior")], params[QStringLiteral("downloadPath")],
                      [this, id, events](const QJsonObject &error) {
                        if (error.isEmpty())
                          FDownloadEvents = events;
                        Answer(id, error);
                      });
  });
}

// Runs before the client hears of the world, so before anything the client runs in it.
void TBrowserEndpoint::PrepareClientWorld(const QJsonObject &event) {
  const QJsonObject context = event[QStringLiteral("params")][QStringLiteral("context")].toObject();
  if (context[QStringLiteral("auxData")][QStringLiteral("isDefault")].toBool(true) ||
      !FClientWorlds.contains(context[QStringLiteral("name")].toString()))
    return;
  QJsonObject command{{"id", --FLastOwnId},
                      {"method", QStringLiteral("Runtime.evaluate")},
                      {"params", QJsonObject{{"expression", CheckVisibilityScript()},
                                             {"contextId", context[QStringLiteral("id")]}}}};
  if (event.contains(QStringLiteral("sessionId")))
    command[QStringLiteral("sessionId")] = event[QStringLiteral("sessionId")];
  SendToEngine(Compact(command));
}

void TBrowserEndpoint::Answer(const QJsonValue &id, const QJsonObject &error) {
  QJsonObject answer{{"id", id}};
  if (error.isEmpty())
    answer[QStringLiteral("result")] = QJsonObject();
  else
    answer[QStringLiteral("error")] = error;
  FClient->sendTextMessage(Compact(answer));
}

// Either side's end ends the other; the endpoint goes once both have.
void TBrowserEndpoint::Close() {
  FClient->close();
  FEngine.close();
  if (FClient->state() == QAbstractSocket::UnconnectedState &&
      FEngine.state() == QAbstractSocket::UnconnectedState)
    deleteLater();
}
