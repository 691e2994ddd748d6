// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// What a client sends on one connection to the DevTools port, read as HTTP/1.1 requests one
// after another, each head checked and each body bounded, until a request upgrades the
// connection to a WebSocket: from then on, bytes pass as they come. At most one head is held.
class THttpRequestStream {
public:
  THttpRequestStream(qsizetype headLimit, qint64 bodyLimit);

  // Takes what the client sent next and answers what may go on to the server: whole heads as
  // they came, body bytes, and once upgraded, everything. Nothing goes on once a request has
  // been refused.
  QByteArray Take(QByteArrayView data);
  // The status of the answer to the request that was refused: 400 (a head that cannot be read),
  // 413 (a body over the limit), 431 (a head over the limit), 501 (Transfer-Encoding); 0 while
  // none was.
  int Refusal() const { return FRefusal; }
  // Whether part of a head has come, and not all of it.
  bool InHead() const { return FState == TState::Head && !FHead.isEmpty(); }
  bool Upgraded() const { return FState == TState::Upgraded; }

private:
  enum class TState { Head, Body, Upgraded, Refused };

  // Checks a whole head and, when it may go on, adds it to out and moves on past it.
  bool TakeHead(const QByteArray &bytes, QByteArray &out);
  void Refuse(int status);

  qsizetype FHeadLimit;
  qint64 FBodyLimit;
  TState FState = TState::Head;
  QByteArray FHead;
  qint64 FBodyLeft = 0;
  int FRefusal = 0;
};
