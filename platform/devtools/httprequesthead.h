// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// The head of an HTTP/1.1 request to the DevTools port: request line and header fields, read
// strictly (CRLF line ends, token names, no folded lines), as the runtime's own server wants them.
class THttpRequestHead {
public:
  // The head that data begins with, once its blank line has come: none when it is not a
  // well-formed head.
  static std::optional<THttpRequestHead> Parse(QByteArrayView data);
  // How long the head that data begins with is, blank line included: 0 while it has not all
  // come, -1 when it would be longer than limit.
  static qsizetype Length(QByteArrayView data, qsizetype limit);

  QByteArray Method() const { return FMethod; }
  QByteArray Target() const { return FTarget; }
  // The value of the field name (any case), trimmed; empty when the head has none.
  QByteArray Field(QByteArrayView name) const;
  // Whether the head has the field name.
  bool Has(QByteArrayView name) const;
  // Whether the request asks to become a WebSocket.
  bool IsWebSocketUpgrade() const;
  // The length of the body that follows: 0 without Content-Length; none when the head says it
  // in a way that cannot be read (a bad or repeated Content-Length, or any Transfer-Encoding).
  std::optional<qint64> BodyLength() const;

private:
  struct TField {
    QByteArray Name;
    QByteArray Value;
  };

  QByteArray FMethod;
  QByteArray FTarget;
  QList<TField> FFields;
};
