/*
 * Speaks the client side of a WebSocket over a plain TCP socket, to send DevTools commands and
 * receive JSON messages. The constructor connects at once, and the HTTP upgrade request goes out
 * when the connection stands. Incoming bytes gather in FBuffer, first for the handshake answer and
 * then for frames, whose text gathers in FMessage until a final frame completes it. Send writes
 * straight to the socket, so it must wait for Opened: a frame must not go ahead of the upgrade
 * request.
 */
#include "platform/devtoolssocket.h"

#include <QJsonDocument>
#include <QNetworkProxy>
#include <QRandomGenerator>

namespace {

constexpr quint8 FinalFrame = 0x80;
constexpr quint8 ContinuationFrame = 0x0;
constexpr quint8 TextFrame = 0x1;
constexpr quint8 CloseFrame = 0x8;
constexpr quint8 MaskedPayload = 0x80;

QByteArray RandomBytes(int count) {
  QByteArray bytes(count, Qt::Uninitialized);
  for (char &byte : bytes)
    byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
  return bytes;
}

// A client frame: always final, always masked.
QByteArray TextFrameOf(const QByteArray &payload) {
  QByteArray frame;
  frame.append(static_cast<char>(FinalFrame | TextFrame));
  const qsizetype size = payload.size();
  // Sizes to 125 fit the length byte itself; 126 and 127 there announce two or eight length bytes,
  // highest first. A payload of 300 bytes writes 0xFE, 0x01, 0x2C.
  if (size < 126) {
    frame.append(static_cast<char>(MaskedPayload | size));
  } else if (size <= 0xFFFF) {
    frame.append(static_cast<char>(MaskedPayload | 126));
    for (int shift = 8; shift >= 0; shift -= 8)
      frame.append(static_cast<char>((size >> shift) & 0xFF));
  } else {
    frame.append(static_cast<char>(MaskedPayload | 127));
    for (int shift = 56; shift >= 0; shift -= 8)
      frame.append(static_cast<char>((quint64(size) >> shift) & 0xFF));
  }
  // The mask goes in clear before the payload, so that the server can undo the XOR with the same
  // four bytes.
  const QByteArray mask = RandomBytes(4);
  frame.append(mask);
  for (qsizetype i = 0; i < size; ++i)
    frame.append(static_cast<char>(payload[i] ^ mask[i % 4]));
  return frame;
}

} // namespace

TDevToolsSocket::TDevToolsSocket(const QUrl &webSocketUrl, QObject *parent)
    : QObject(parent), FUrl(webSocketUrl) {
  connect(&FSocket, &QTcpSocket::connected, this, &TDevToolsSocket::OnConnected);
  connect(&FSocket, &QTcpSocket::readyRead, this, &TDevToolsSocket::OnReadable);
  connect(&FSocket, &QTcpSocket::disconnected, this, &TDevToolsSocket::Closed);
  connect(&FSocket, &QTcpSocket::errorOccurred, this, &TDevToolsSocket::Closed);
  // Overrides whatever proxy the application has set, and must come before connectToHost to count
  // for this connection.
  FSocket.setProxy(QNetworkProxy::NoProxy);
  FSocket.connectToHost(FUrl.host(), static_cast<quint16>(FUrl.port()));
}

void TDevToolsSocket::Send(int id, const QString &method, const QJsonObject &params) {
  const QJsonObject command{{"id", id}, {"method", method}, {"params", params}};
  FSocket.write(TextFrameOf(QJsonDocument(command).toJson(QJsonDocument::Compact)));
}

void TDevToolsSocket::OnConnected() {
  const QByteArray host = FUrl.host().toLatin1() + ':' + QByteArray::number(FUrl.port());
  FSocket.write("GET " + FUrl.path(QUrl::FullyEncoded).toLatin1() + " HTTP/1.1\r\nHost: " + host +
                "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " +
                RandomBytes(16).toBase64() + "\r\nSec-WebSocket-Version: 13\r\n\r\n");
}

void TDevToolsSocket::OnReadable() {
  FBuffer += FSocket.readAll();
  if (!FOpen && !ReadHandshake())
    return;
  ReadFrames();
}

bool TDevToolsSocket::ReadHandshake() {
  const qsizetype end = FBuffer.indexOf("\r\n\r\n");
  if (end < 0)
    return false;
  const QByteArray statusLine = FBuffer.left(FBuffer.indexOf("\r\n"));
  // Only the answer's head goes: frames that came right behind it stay in FBuffer, and OnReadable
  // reads them next.
  FBuffer.remove(0, end + 4);
  // value(1) is empty for a line without a space, so a malformed answer is refused like any status
  // but 101.
  if (statusLine.split(' ').value(1) != "101") {
    FSocket.abort();
    emit Closed();
    return false;
  }
  FOpen = true;
  emit Opened();
  return true;
}

void TDevToolsSocket::ReadFrames() {
  // Server frames are unmasked.
  while (FBuffer.size() >= 2) {
    const quint8 head = static_cast<quint8>(FBuffer[0]);
    quint64 size = static_cast<quint8>(FBuffer[1]) & 0x7F;
    qsizetype offset = 2;
    // The bytes 0x81 0x7E 0x01 0x2C say 126, so two more are read: size becomes 300 and the
    // payload starts at offset 4.
    const int extraLengthBytes = size == 126 ? 2 : size == 127 ? 8 : 0;
    if (FBuffer.size() < offset + extraLengthBytes)
      return;
    if (extraLengthBytes > 0) {
      size = 0;
      for (int i = 0; i < extraLengthBytes; ++i)
        size = (size << 8) | static_cast<quint8>(FBuffer[offset + i]);
      offset += extraLengthBytes;
    }
    // Nothing is removed before the whole frame is here; the next call reads its header again.
    // Compared unsigned, so an eight-byte length with its top bit set does not turn negative, and
    // past this test size fits a qsizetype.
    if (quint64(FBuffer.size() - offset) < size)
      return;
    const QByteArray payload = FBuffer.mid(offset, static_cast<qsizetype>(size));
    FBuffer.remove(0, offset + static_cast<qsizetype>(size));
    const quint8 opcode = head & 0x0F;
    if (opcode == CloseFrame) {
      FSocket.disconnectFromHost();
      return;
    }
    // Other frames, such as a ping, may come between the pieces of a message. They are already out
    // of FBuffer and leave FMessage as it is.
    if (opcode != TextFrame && opcode != ContinuationFrame)
      continue;
    FMessage += payload;
    // FMessage is emptied before the signal goes out, so the next message starts afresh. Text that
    // is not a JSON object arrives as an empty object.
    if (head & FinalFrame)
      emit MessageReceived(QJsonDocument::fromJson(std::exchange(FMessage, {})).object());
  }
}
