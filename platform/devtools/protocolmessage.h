// SPDX-License-Identifier: MIT
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// A message of the DevTools protocol: one JSON object per WebSocket message.
namespace ProtocolMessage {

// The object that message holds; none when it is not a JSON object. json, when given, tells
// whether it is JSON at all.
std::optional<QJsonObject> Parse(const QString &message, bool *json = nullptr);

// message as compact JSON.
QString Text(const QJsonObject &message);

// command as compact JSON with id as its first member, whatever id it had: the runtime reads the
// members in order and answers one that it refuses with the id only when it has read it.
QString CommandText(int id, QJsonObject command);

} // namespace ProtocolMessage
