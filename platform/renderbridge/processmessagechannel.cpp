// SPDX-License-Identifier: MIT
#include "platform/renderbridge/processmessagechannel.h"

#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>

// What the render end sees of the channel: only this object is published to it.
class TRenderEnd : public QObject {
  Q_OBJECT
public:
  explicit TRenderEnd(TProcessMessageChannel *channel) : QObject(channel), FChannel(channel) {}

  // The render end of a new document is listening.
  Q_INVOKABLE void Ready() { FChannel->Ready(); }
  // The render end has handled the message with that sequence number.
  Q_INVOKABLE void Acknowledge(int sequence) { FChannel->Acknowledge(sequence); }
  Q_INVOKABLE void Receive(const QString &name, const QVariantList &arguments) {
    IProcessMessage message(name, arguments);
    emit FChannel->MessageReceived(&message);
  }

signals:
  void Deliver(int sequence, const QString &name, const QVariantList &arguments);

private:
  TProcessMessageChannel *FChannel;
};

TProcessMessageChannel::TProcessMessageChannel(QWebEnginePage *page)
    : QObject(page), FRenderEnd(new TRenderEnd(this)) {
  // The page's one web channel, out of reach of page scripts.
  auto *webChannel = new QWebChannel(this);
  webChannel->registerObject(QStringLiteral("processMessages"), FRenderEnd);
  page->setWebChannel(webChannel, QWebEngineScript::ApplicationWorld);
  // Until the new document's render end is ready, the outgoing document's end is still
  // listening and would take messages meant for the new one.
  connect(page, &QWebEnginePage::loadStarted, this, [this] {
    FPending.clear();
    FRenderEndReady = false;
  });
  // A load that ends without a new document (one within the page, a download) leaves the current
  // render end in place. A new document's end that is not set up yet misses nothing: messages
  // stay pending until it has handled them.
  connect(page, &QWebEnginePage::loadFinished, this, [this] {
    if (!FRenderEndReady)
      Ready();
  });
}

void TProcessMessageChannel::Send(const IProcessMessage &message) {
  const int sequence = ++FLastSequence;
  FPending.emplace(sequence, message);
  if (FRenderEndReady)
    emit FRenderEnd->Deliver(sequence, message.GetName(), message.GetArgumentList()->Values());
}

void TProcessMessageChannel::Ready() {
  FRenderEndReady = true;
  for (const auto &[sequence, message] : FPending)
    emit FRenderEnd->Deliver(sequence, message.GetName(), message.GetArgumentList()->Values());
}

void TProcessMessageChannel::Acknowledge(int sequence) { FPending.erase(sequence); }

#include "processmessagechannel.moc"
