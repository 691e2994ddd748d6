// SPDX-License-Identifier: MIT
#include "tests/devcommands/badinput.h"

#include <QList>
#include <QtEndian>

namespace {

struct TFrame {
  int Opcode = 1;
  QByteArray Payload;
  bool Fin = true;
  bool Masked = true;
  int Reserved = 0; // the three RSV bits
  // A length other than the payload's, written as the frame's length.
  qint64 LengthWritten = -1;
  // The length in a longer form than it needs.
  bool LongForm = false;
};

QByteArray Encode(const TFrame &frame) {
  QByteArray bytes;
  bytes.append(
      static_cast<char>((frame.Fin ? 0x80 : 0) | (frame.Reserved & 7) << 4 | (frame.Opcode & 0xf)));
  const quint64 length = frame.LengthWritten >= 0 ? static_cast<quint64>(frame.LengthWritten)
                                                  : static_cast<quint64>(frame.Payload.size());
  const char mask = frame.Masked ? char(0x80) : char(0);
  if (length < 126 && !frame.LongForm) {
    bytes.append(static_cast<char>(mask | static_cast<char>(length)));
  } else if (length < 65536) {
    bytes.append(static_cast<char>(mask | 126));
    char be[2];
    qToBigEndian(static_cast<quint16>(length), be);
    bytes.append(be, 2);
  } else {
    bytes.append(static_cast<char>(mask | 127));
    char be[8];
    qToBigEndian(length, be);
    bytes.append(be, 8);
  }
  const char key[4] = {0x3a, 0x5c, 0x12, 0x7e};
  QByteArray payload = frame.Payload;
  if (frame.Masked) {
    bytes.append(key, 4);
    for (qsizetype i = 0; i < payload.size(); ++i)
      payload[i] = static_cast<char>(payload[i] ^ key[i % 4]);
  }
  return bytes + payload;
}

QByteArray CloseCode(quint16 code) {
  char be[2];
  qToBigEndian(code, be);
  return QByteArray(be, 2);
}

} // namespace

TBadInput::TBadInput(quint32 seed, const QByteArray &browserPath, const QByteArray &pagePath)
    : FRandom(seed), FBrowserPath(browserPath), FPagePath(pagePath) {}

TBadInput::TInput TBadInput::Next() {
  QByteArray bytes;
  switch (Below(5)) {
  case 0:
    bytes = RandomBytes(4096);
    break;
  case 1:
    bytes = FaultyHead();
    break;
  case 2:
    bytes = Handshake(Below(2) ? FBrowserPath : FPagePath) + RandomBytes(2048);
    break;
  case 3:
    bytes = Handshake(Below(2) ? FBrowserPath : FPagePath) + FaultyFrames();
    break;
  default:
    bytes = FaultyHandshake();
    break;
  }
  return {bytes, static_cast<TEnd>(Below(3))};
}

QByteArray TBadInput::RandomBytes(int most) {
  QByteArray bytes(1 + Below(most), Qt::Uninitialized);
  for (char &byte : bytes)
    byte = static_cast<char>(Below(256));
  return bytes;
}

QByteArray TBadInput::FaultyHead() {
  QByteArray head = "GET /json/version HTTP/1.1\r\nHost: 127.0.0.1:9000\r\nAccept: */*\r\n\r\n";
  for (int faults = 1 + Below(4); faults > 0; --faults) {
    const int at = Below(static_cast<int>(head.size()));
    switch (Below(8)) {
    case 0:
      head[at] = static_cast<char>(Below(256));
      break;
    case 1:
      head.insert(at, RandomBytes(64));
      break;
    case 2:
      head.remove(at, Below(16));
      break;
    case 3:
      head.replace("\r\n", "\n");
      break;
    case 4:
      head.insert(at, QByteArray(1, '\0'));
      break;
    case 5:
      head.insert(head.indexOf("\r\n") + 2,
                  "X-Long: " + QByteArray(4000 + Below(20000), 'a') + "\r\n");
      break;
    case 6:
      head.insert(head.indexOf("\r\n") + 2,
                  "Content-Length: " + QByteArray::number(Below(1 << 30)) + "\r\n");
      break;
    default:
      head.chop(2 + Below(3));
      break;
    }
  }
  return head;
}

QByteArray TBadInput::Handshake(const QByteArray &path) {
  return "GET " + path +
         " HTTP/1.1\r\nHost: 127.0.0.1:9000\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
         "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

QByteArray TBadInput::FaultyHandshake() {
  QByteArray handshake = Handshake(Below(2) ? FBrowserPath : FPagePath);
  const QList<QPair<QByteArray, QByteArray>> faults = {
      {"Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==", "Sec-WebSocket-Key: short"},
      {"Sec-WebSocket-Version: 13", "Sec-WebSocket-Version: 7"},
      {"Upgrade: websocket\r\n", ""},
      {"Connection: Upgrade", "Connection: close"},
      {"HTTP/1.1", "HTTP/1.0"},
      {"GET ", "POST "},
      {"GET /", "GET http://127.0.0.1:9000/"},
      {"\r\n\r\n", "\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"},
      {"\r\n\r\n", "\r\n\r\nGET /json/list HTTP/1.1\r\nHost: x\r\n\r\n"},
      {"\r\n\r\n", "\r\n"},
  };
  const auto &fault = faults.at(Below(static_cast<int>(faults.size())));
  return handshake.replace(fault.first, fault.second) + RandomBytes(256);
}

QByteArray TBadInput::FaultyFrames() {
  QByteArray frames;
  for (int count = 1 + Below(8); count > 0; --count)
    frames += Below(4) == 0 ? Encode({1, Command()}) : FaultyFrame();
  return frames;
}

// A command that changes nothing: it gives the runtime's side of the connection work.
QByteArray TBadInput::Command() {
  return Below(2)
             ? R"({"id":)" + QByteArray::number(Below(1000)) + R"(,"method":"Browser.getVersion"})"
             : R"({"method":"Runtime.evaluate","params":{"expression":"1+1"},"id":)" +
                   QByteArray::number(-Below(1000)) + "}";
}

QByteArray TBadInput::FaultyFrame() {
  TFrame frame{1, Command()};
  switch (Below(14)) {
  case 0:
    frame.Masked = false;
    break;
  case 1:
    frame.Reserved = 1 + Below(7);
    break;
  case 2:
    frame.Opcode = QList<int>{3, 4, 5, 6, 7, 0xb, 0xc, 0xd, 0xe, 0xf}.at(Below(10));
    break;
  case 3:
    frame.Opcode = 8 + Below(3);
    frame.Payload = QByteArray(126 + Below(200), 'p');
    break;
  case 4:
    frame.Opcode = 9;
    frame.Fin = false;
    break;
  case 5:
    frame.Opcode = 8;
    frame.Payload =
        CloseCode(QList<quint16>{0, 999, 1004, 1005, 1006, 1015, 2999, 5000, 65535}.at(Below(9)));
    break;
  case 6:
    frame.Opcode = 8;
    frame.Payload = Below(2) ? QByteArray(1, 'x') : CloseCode(1000) + "\xc3\x28\xed\xa0\x80";
    break;
  case 7:
    frame.Payload = "{\"id\":1,\"method\":\"\xc3\x28\xed\xa0\x80\"}";
    break;
  case 8:
    frame.Opcode = 0;
    break;
  case 9:
    return Encode({1, frame.Payload.left(5), false}) + Encode({1, frame.Payload.mid(5)});
  case 10:
    frame.LengthWritten =
        QList<qint64>{qint64(1) << 62, std::numeric_limits<qint64>::max(), 0xffffffffLL, 70000, 200}
            .at(Below(5));
    break;
  case 11:
    frame.LongForm = true;
    break;
  case 12: {
    QByteArray pieces = Encode({1, frame.Payload.left(1), false});
    for (qsizetype i = 1; i < frame.Payload.size(); ++i)
      pieces += Encode({0, frame.Payload.mid(i, 1), i + 1 == frame.Payload.size()});
    return pieces;
  }
  default:
    frame.Opcode = 2;
    break;
  }
  QByteArray bytes = Encode(frame);
  // A length of 64 bits with its top bit set is not allowed at all.
  if (frame.LengthWritten == std::numeric_limits<qint64>::max() && Below(2))
    bytes[2] = static_cast<char>(0xff);
  return bytes;
}
