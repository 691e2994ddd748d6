// SPDX-License-Identifier: MIT
#pragma once

#include "platform/renderbridge/processmessage.h"

#include <QObject>

#include <map>

class QWebEnginePage;
class TRenderEnd;

// The browser end of a page's process-message channel. Its render end is the program's script in
// the page's main frame, in a world of its own, so page scripts can neither see nor use it.
class TProcessMessageChannel : public QObject {
  Q_OBJECT
public:
  explicit TProcessMessageChannel(QWebEnginePage *page);

  // A document sets up its render end only after it was created: a message sent from the start
  // of a load until the new document's end is ready waits for that end, and a navigation that
  // starts meanwhile drops it with the document it was for.
  void Send(const IProcessMessage &message);

signals:
  void MessageReceived(IProcessMessage *message);

private:
  friend class TRenderEnd;
  // Delivers the messages waiting for the render end.
  void Ready();
  void Acknowledge(int sequence);

  TRenderEnd *FRenderEnd;
  bool FRenderEndReady = false;
  int FLastSequence = 0;
  std::map<int, IProcessMessage> FPending; // by sequence, until the render end has handled them
};
