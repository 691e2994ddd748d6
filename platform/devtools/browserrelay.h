// SPDX-License-Identifier: MIT
#pragma once

#include "platform/devtools/automationshim.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// What passes between one client of the browser's DevTools connection and the runtime's, with
// the flattened sessions of its pages on it, as parsed messages. Each command of the client's
// goes to the runtime under an id of the gateway's own, and its answer comes back under the
// client's id, whatever that is; answers to the gateway's own commands never reach the client.
// The automation shims see every command and event on the way.
class TBrowserRelay : public QObject, public IShimHost {
  Q_OBJECT
public:
  using TChannelOpener = std::function<TCommandChannel *()>;

  // engine: the runtime's side of the client's connection; openBrowserChannel opens another
  // browser connection to the runtime. Both channels outlive the relay.
  TBrowserRelay(TCommandChannel *engine, TChannelOpener openBrowserChannel, QObject *parent);
  ~TBrowserRelay() override;

  // A message from the client.
  void FromClient(const QString &message);

  TCommandChannel *Engine() override { return FEngine; }
  TCommandChannel *OpenBrowserChannel() override { return FOpenBrowserChannel(); }
  void PassOn(const QJsonObject &command) override;
  void ToClient(const QJsonObject &message) override;

signals:
  // A message for the client.
  void ClientMessage(const QString &message);

private:
  void OnEngineEvent(const QJsonObject &event, const QString &message);
  void Refuse(int code, const QString &reason);

  TCommandChannel *FEngine;
  TChannelOpener FOpenBrowserChannel;
  std::vector<std::unique_ptr<TAutomationShim>> FShims;
};
