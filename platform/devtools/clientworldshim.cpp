// SPDX-License-Identifier: MIT
#include "platform/devtools/clientworldshim.h"

#include "platform/devtools/commandchannel.h"

#include <QFile>

namespace {

// Element.checkVisibility, which current automation clients' scripts call and this runtime lacks.
const QString &CheckVisibilityScript() {
  static const QString script = [] {
    QFile file(QStringLiteral(":/platform/checkvisibility.js"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }();
  return script;
}

} // namespace

// Only notes the world's name and leaves the command to go on. The name is stored before the
// runtime gets the command, so the event for the new world finds it in SeeEvent. Names are kept as
// long as the shim, since a script added for new documents makes its world again in each one.
bool TClientWorldShim::TakeCommand(const QJsonObject &command) {
  const QString method = command[QStringLiteral("method")].toString();
  const QString world = command[QStringLiteral("params")][QStringLiteral("worldName")].toString();
  if (!world.isEmpty() && (method == QStringLiteral("Page.createIsolatedWorld") ||
                           method == QStringLiteral("Page.addScriptToEvaluateOnNewDocument")))
    FClientWorlds.insert(world);
  return false;
}

void TClientWorldShim::SeeEvent(const QJsonObject &event) {
  if (event[QStringLiteral("method")].toString() !=
      QStringLiteral("Runtime.executionContextCreated"))
    return;
  const QJsonObject context = event[QStringLiteral("params")][QStringLiteral("context")].toObject();
  // A context that does not say whether it is the default counts as the page's own and is left
  // alone.
  if (context[QStringLiteral("auxData")][QStringLiteral("isDefault")].toBool(true) ||
      !FClientWorlds.contains(context[QStringLiteral("name")].toString()))
    return;
  // The session id sends the script to the page the event came from. No callback is given, so the
  // channel drops the answer.
  FHost.Engine()->Send(
      QStringLiteral("Runtime.evaluate"),
      {{"expression", CheckVisibilityScript()}, {"contextId", context[QStringLiteral("id")]}},
      event[QStringLiteral("sessionId")].toString());
}
