// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

// Commands to one DevTools server, and what it sends back, as protocol messages: whatever carries
// them hands the channel each message the server sends and sends what the channel puts out. Every
// command goes out with an id of the channel's own, so that its answer reaches the callback that
// came with it, whatever ids anyone else uses; every message that comes back is parsed.
class TCommandChannel : public QObject {
  Q_OBJECT
public:
  using TAnswered = std::function<void(const QJsonObject &answer)>;

  explicit TCommandChannel(QObject *parent = nullptr);

  // Sends command, its "id" set to one of the channel's own. answered gets the server's answer,
  // with that id, or an error answer when the server goes first; without it, the answer is dropped.
  void Send(const QJsonObject &command, TAnswered answered = {});
  void Send(const QString &method, const QJsonObject &params, const QString &sessionId = {},
            TAnswered answered = {});
  // A message the server sent.
  void Receive(const QString &message);
  // The server has gone: every command still waiting gets an error answer, once.
  void Close();

  // The error answer of a command whose server went before it answered.
  static QJsonObject ClosedAnswer();

signals:
  // A message for the server, compact JSON.
  void Outgoing(const QString &message);
  // A message of the server's that answers no command: an event, with its text as it came.
  void EventReceived(const QJsonObject &event, const QString &message);
  // The server has gone, after the waiting commands had their error answers.
  void Closed();

private:
  int NextId();

  int FLastId = 0;
  QHash<int, TAnswered> FWaiting;
  bool FClosed = false;
};
