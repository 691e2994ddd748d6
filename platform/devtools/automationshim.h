// SPDX-License-Identifier: MIT
#pragma once

#include <QJsonObject>

class TCommandChannel;

// What a shim may do on the browser connection of its client.
class IShimHost {
public:
  virtual ~IShimHost() = default;
  // The runtime's side of the client's connection. Answers to the shim's own commands there never
  // reach the client.
  virtual TCommandChannel *Engine() = 0;
  // A browser connection of the shim's own to the runtime, open while the client's is.
  virtual TCommandChannel *OpenBrowserChannel() = 0;
  // Sends a command of the client's on to the runtime, as though no shim had taken it.
  virtual void PassOn(const QJsonObject &command) = 0;
  // Sends message to the client.
  virtual void ToClient(const QJsonObject &message) = 0;
};

// Something the gateway adds to the runtime's DevTools protocol for automation clients, on one
// client's browser connection. AutomationShims lists them all.
class TAutomationShim {
public:
  virtual ~TAutomationShim() = default;
  // A command of the client's, before it goes to the runtime: true when the shim has taken it,
  // and answers it itself.
  virtual bool TakeCommand(const QJsonObject &command) = 0;
  // An event of the runtime's, before the client hears of it.
  virtual void SeeEvent(const QJsonObject &event) = 0;
};
