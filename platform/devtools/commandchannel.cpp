// SPDX-License-Identifier: MIT
#include "platform/devtools/commandchannel.h"

#include "platform/devtools/protocolmessage.h"

#include <limits>
#include <utility>

TCommandChannel::TCommandChannel(QObject *parent) : QObject(parent) {}

void TCommandChannel::Send(const QJsonObject &command, TAnswered answered) {
  if (FClosed) {
    if (answered)
      answered(ClosedAnswer());
    return;
  }
  const int id = NextId();
  // Every command is waited for, so that an answer the caller does not want is known as ours.
  FWaiting.insert(id, std::move(answered));
  emit Outgoing(ProtocolMessage::CommandText(id, command));
}

void TCommandChannel::Send(const QString &method, const QJsonObject &params,
                           const QString &sessionId, TAnswered answered) {
  QJsonObject command{{"method", method}, {"params", params}};
  if (!sessionId.isEmpty())
    command[QStringLiteral("sessionId")] = sessionId;
  Send(std::move(command), std::move(answered));
}

void TCommandChannel::Receive(const QString &message) {
  const std::optional<QJsonObject> received = ProtocolMessage::Parse(message);
  if (!received)
    return;
  const QJsonValue id = received->value(QStringLiteral("id"));
  if (id.isUndefined()) {
    emit EventReceived(*received, message);
    return;
  }
  // The server answers only what it was sent, and it was sent only the channel's own ids.
  const qint64 number = id.toInteger(0);
  const auto waiting = number > 0 && number <= std::numeric_limits<int>::max()
                           ? FWaiting.find(static_cast<int>(number))
                           : FWaiting.end();
  if (waiting == FWaiting.end())
    return;
  const TAnswered answered = std::move(waiting.value());
  FWaiting.erase(waiting);
  if (answered)
    answered(*received);
}

void TCommandChannel::Close() {
  if (FClosed)
    return;
  FClosed = true;
  for (const TAnswered &answered : std::exchange(FWaiting, {})) {
    if (answered)
      answered(ClosedAnswer());
  }
  emit Closed();
}

QJsonObject TCommandChannel::ClosedAnswer() {
  return {{"error", QJsonObject{{"code", -32000},
                                {"message", QStringLiteral("The DevTools session has ended")}}}};
}

// Ids stay positive 32-bit integers, as the runtime takes them, and skip those still waiting.
int TCommandChannel::NextId() {
  do {
    FLastId = FLastId == std::numeric_limits<int>::max() ? 1 : FLastId + 1;
  } while (FWaiting.contains(FLastId));
  return FLastId;
}
