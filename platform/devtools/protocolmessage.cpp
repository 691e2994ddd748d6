// SPDX-License-Identifier: MIT
#include "platform/devtools/protocolmessage.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace ProtocolMessage {

std::optional<QJsonObject> Parse(const QString &message, bool *json) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8(), &error);
  // Set before the object test, so that "[1]" answers none and yet counts as JSON.
  if (json)
    *json = error.error == QJsonParseError::NoError;
  if (!document.isObject())
    return std::nullopt;
  return document.object();
}

QString Text(const QJsonObject &message) {
  return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

QString CommandText(int id, QJsonObject command) {
  command.remove(QStringLiteral("id"));
  // Without the opening brace, an empty command leaves just "}", which needs no comma: id 7 gives
  // {"id":7}.
  const QString members = Text(command).mid(1);
  return QStringLiteral("{\"id\":%1%2%3")
      .arg(id)
      .arg(members.size() > 1 ? QStringLiteral(",") : QString(), members);
}

} // namespace ProtocolMessage
