// SPDX-License-Identifier: MIT
#include "platform/devtools/browserrelay.h"

#include "platform/devtools/automationshims.h"
#include "platform/devtools/commandchannel.h"
#include "platform/devtools/protocolmessage.h"

#include <QPointer>

#include <cmath>

namespace {

// The protocol's ids are integers; the client's may be any, negative or beyond 32 bits.
bool IsCommandId(const QJsonValue &id) {
  const double number = id.toDouble(NAN);
  // 7, -3 and 5000000000 pass; 7.5 fails the truncation test, and the string "7" or a missing id
  // is no number at all.
  return id.isDouble() && std::isfinite(number) && number == std::trunc(number);
}

} // namespace

// The shims are made last, from a host still under construction: FEngine and FOpenBrowserChannel
// are declared before FShims, so both are set by then.
TBrowserRelay::TBrowserRelay(TCommandChannel *engine, TChannelOpener openBrowserChannel,
                             QObject *parent)
    : QObject(parent), FEngine(engine), FOpenBrowserChannel(std::move(openBrowserChannel)),
      FShims(AutomationShims::For(*this)) {
  connect(FEngine, &TCommandChannel::EventReceived, this, &TBrowserRelay::OnEngineEvent);
}

TBrowserRelay::~TBrowserRelay() = default;

void TBrowserRelay::FromClient(const QString &message) {
  bool json = false;
  const std::optional<QJsonObject> command = ProtocolMessage::Parse(message, &json);
  if (!command) {
    Refuse(json ? -32600 : -32700, json ? QStringLiteral("Message must be an object")
                                        : QStringLiteral("Message must be JSON"));
    return;
  }
  if (!IsCommandId(command->value(QStringLiteral("id")))) {
    Refuse(-32600, QStringLiteral("Message must have integer 'id' property"));
    return;
  }
  // The first shim to take the command ends the loop: those after it do not see it, and neither
  // does the runtime unless the shim calls PassOn.
  for (const std::unique_ptr<TAutomationShim> &shim : FShims) {
    if (shim->TakeCommand(*command))
      return;
  }
  PassOn(*command);
}

void TBrowserRelay::PassOn(const QJsonObject &command) {
  const QJsonValue clientId = command[QStringLiteral("id")];
  // The channel outlives the relay, so an answer may come when the relay is gone. The channel
  // sends a client's id 5000000000 as, say, 12; the answer returns with 12 and gets 5000000000
  // back here.
  FEngine->Send(command, [relay = QPointer(this), clientId](QJsonObject answer) {
    if (!relay)
      return;
    answer[QStringLiteral("id")] = clientId;
    relay->ToClient(answer);
  });
}

void TBrowserRelay::ToClient(const QJsonObject &message) {
  emit ClientMessage(ProtocolMessage::Text(message));
}

void TBrowserRelay::OnEngineEvent(const QJsonObject &event, const QString &message) {
  // Shims go first, so that a command one sends on seeing the event leaves before the client can
  // react to it. The client then gets the runtime's own text, not a rewritten one.
  for (const std::unique_ptr<TAutomationShim> &shim : FShims)
    shim->SeeEvent(event);
  emit ClientMessage(message);
}

// As the runtime answers a message that it cannot take: without an id, since it has none.
void TBrowserRelay::Refuse(int code, const QString &reason) {
  ToClient({{"error", QJsonObject{{"code", code}, {"message", reason}}}});
}
