#pragma once

#include "platform/processmessage.h"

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

  // A document sets up its render end only after it was created: until that end is ready a
  // message waits, and a navigation that starts meanwhile drops it with the document it was for.
  void Send(const IProcessMessage &message);

signals:
  void MessageReceived(IProcessMessage *message);

private:
  friend class TRenderEnd;
  void Replay();
  void Acknowledge(int sequence);

  TRenderEnd *FRenderEnd;
  int FLastSequence = 0;
  std::map<int, IProcessMessage> FPending; // by sequence, until the render end has handled them
};
