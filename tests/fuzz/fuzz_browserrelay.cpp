// SPDX-License-Identifier: MIT
// What passes between an automation client and the runtime on the browser's socket: each line of
// the input is a message from the client ("c"), the runtime ("e"), or the runtime on a shim's own
// browser connection ("b"), or the end of that connection ("x").
#include "platform/devtools/browserrelay.h"
#include "platform/devtools/commandchannel.h"
#include "platform/devtools/protocolmessage.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// What reaches the runtime is a command with an id of the gateway's own, written first.
void CheckCommand(const QString &message) {
  const std::optional<QJsonObject> command = ProtocolMessage::Parse(message);
  if (!command || !message.startsWith(QStringLiteral("{\"id\":")) ||
      (*command)[QStringLiteral("id")].toInteger() <= 0)
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  TCommandChannel engine;
  std::vector<std::unique_ptr<TCommandChannel>> browsers;
  QObject::connect(&engine, &TCommandChannel::Outgoing, &engine, &CheckCommand);
  TBrowserRelay relay(
      &engine,
      [&browsers] {
        browsers.push_back(std::make_unique<TCommandChannel>());
        QObject::connect(browsers.back().get(), &TCommandChannel::Outgoing, browsers.back().get(),
                         &CheckCommand);
        return browsers.back().get();
      },
      nullptr);
  const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  for (const QByteArray &line : input.split('\n')) {
    if (line.isEmpty())
      continue;
    const QString message = QString::fromUtf8(line.mid(1));
    switch (line.at(0)) {
    case 'c':
      relay.FromClient(message);
      break;
    case 'e':
      engine.Receive(message);
      break;
    case 'b':
      if (!browsers.empty())
        browsers.back()->Receive(message);
      break;
    case 'x':
      if (!browsers.empty())
        browsers.back()->Close();
      break;
    default:
      break;
    }
  }
  // The relay goes before the channels it uses, as on a connection.
  return 0;
}
