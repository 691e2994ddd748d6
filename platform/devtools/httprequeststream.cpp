// SPDX-License-Identifier: MIT
#include "platform/devtools/httprequeststream.h"

#include "platform/devtools/httprequesthead.h"

#include <algorithm>

THttpRequestStream::THttpRequestStream(qsizetype headLimit, qint64 bodyLimit)
    : FHeadLimit(headLimit), FBodyLimit(bodyLimit) {}

QByteArray THttpRequestStream::Take(QByteArrayView data) {
  QByteArray out;
  // What a head did not use, with what came after it, read on in the next state.
  QByteArray carried;
  for (;;) {
    switch (FState) {
    case TState::Head: {
      // One byte over the limit is enough to know that a head is too long.
      const qsizetype taken = std::min(data.size(), FHeadLimit + 1 - FHead.size());
      FHead += data.first(taken);
      data = data.sliced(taken);
      const qsizetype length = THttpRequestHead::Length(FHead, FHeadLimit);
      // Refuse empties FHead but leaves out alone, so requests that were accepted earlier in the
      // same call still go on.
      if (length < 0)
        Refuse(431);
      if (length <= 0)
        return out;
      if (!TakeHead(FHead.left(length), out))
        return out;
      carried = FHead.mid(length);
      carried += data;
      FHead.clear();
      data = carried;
      break;
    }
    case TState::Body: {
      // Bytes past the body belong to the next request: with 10 left and 14 come, 10 go out and 4
      // are read on as a head.
      const auto taken = static_cast<qsizetype>(std::min<qint64>(data.size(), FBodyLeft));
      out += data.first(taken);
      data = data.sliced(taken);
      FBodyLeft -= taken;
      if (FBodyLeft == 0)
        FState = TState::Head;
      if (data.isEmpty())
        return out;
      break;
    }
    // Bytes that came in one piece with the upgrading head reach this state through carried, so
    // none are lost.
    case TState::Upgraded:
      out += data;
      return out;
    case TState::Refused:
      return out;
    }
  }
}

bool THttpRequestStream::TakeHead(const QByteArray &bytes, QByteArray &out) {
  const std::optional<THttpRequestHead> head = THttpRequestHead::Parse(bytes);
  if (!head) {
    Refuse(400);
    return false;
  }
  const std::optional<qint64> body = head->BodyLength();
  if (!body) {
    // BodyLength answers none for either cause, so the field is looked up again to choose the
    // status.
    Refuse(head->Has("Transfer-Encoding") ? 501 : 400);
    return false;
  }
  if (*body > FBodyLimit) {
    Refuse(413);
    return false;
  }
  // Added only after all checks, so the server never sees the head of a refused request.
  out += bytes;
  FBodyLeft = *body;
  // An upgrade goes before a body: everything after it passes anyway, and FBodyLeft is no longer
  // read. With neither, the state stays Head for the next request.
  if (head->IsWebSocketUpgrade())
    FState = TState::Upgraded;
  else if (FBodyLeft > 0)
    FState = TState::Body;
  return true;
}

void THttpRequestStream::Refuse(int status) {
  FState = TState::Refused;
  FRefusal = status;
  FHead.clear();
}
