// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>

// Malformed input for the DevTools port, of every kind a client can send: random bytes, request
// heads with faults, WebSocket handshakes to the browser's socket or a page's followed by faulty
// frames (unmasked, reserved bits or opcodes, control frames too long or in pieces, bad close
// codes, lengths that lie, fragments out of order, text that is not UTF-8), and handshakes with
// faults. The same seed gives the same inputs.
class TBadInput {
public:
  // How a client leaves after sending its input.
  enum class TEnd { Close, Reset, Wait };
  struct TInput {
    QByteArray Bytes;
    TEnd End;
  };

  // browserPath, pagePath: the targets of the browser's socket and of a page's.
  TBadInput(quint32 seed, const QByteArray &browserPath, const QByteArray &pagePath);

  TInput Next();

private:
  QByteArray RandomBytes(int most);
  QByteArray FaultyHead();
  QByteArray Handshake(const QByteArray &path);
  QByteArray FaultyHandshake();
  QByteArray FaultyFrames();
  QByteArray FaultyFrame();
  QByteArray Command();
  int Below(int bound) { return static_cast<int>(FRandom.bounded(bound)); }

  QRandomGenerator FRandom;
  QByteArray FBrowserPath;
  QByteArray FPagePath;
};
