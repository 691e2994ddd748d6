// SPDX-License-Identifier: MIT
#include "platform/devtools/downloadbehaviorshim.h"

#include "platform/devtools/commandchannel.h"
#include "platform/devtools/contextdownloads.h"

// Takes over the client's browser-level download command, applies it through a TContextDownloads
// made on first use, and sends the client the answer under the command's own id. That object has
// no parent, so it is deleted here, and it stays for later commands because the setting lives with
// its connection. Its events go to the client only while the last successful command asked for
// them.
TDownloadBehaviorShim::~TDownloadBehaviorShim() { delete FDownloads; }

bool TDownloadBehaviorShim::TakeCommand(const QJsonObject &command) {
  if (command[QStringLiteral("method")].toString() !=
          QStringLiteral("Browser.setDownloadBehavior") ||
      command.contains(QStringLiteral("sessionId")))
    return false;
  SetDownloadBehavior(command);
  return true;
}

void TDownloadBehaviorShim::SetDownloadBehavior(const QJsonObject &command) {
  if (!FDownloads) {
    FDownloads = new TContextDownloads(FHost.OpenBrowserChannel(), nullptr);
    QObject::connect(
        FDownloads, &TContextDownloads::DownloadEvent, FDownloads,
        [this](const QString &name, const QJsonObject &params) {
          // The flag is read for each event, so a later command can switch events on or off
          // without connecting again.
          if (FDownloadEvents)
            FHost.ToClient({{"method", QStringLiteral("Browser.") + name}, {"params", params}});
        });
  }
  // The context's id is learned from attached pages, so it can be compared only once they are
  // known. The command is captured by value because this may run after the caller has returned.
  FDownloads->WhenReady([this, command] {
    const QJsonObject params = command[QStringLiteral("params")].toObject();
    const QJsonValue context = params[QStringLiteral("browserContextId")];
    // A command that names no context is taken as meant for this one; only a different id is
    // passed on.
    if (!context.isUndefined() && context.toString() != FDownloads->ContextId()) {
      FHost.PassOn(command);
      return;
    }
    const QJsonValue id = command[QStringLiteral("id")];
    const bool events = params[QStringLiteral("eventsEnabled")].toBool();
    FDownloads->Apply(params[QStringLiteral("behavior")], params[QStringLiteral("downloadPath")],
                      [this, id, events](const QJsonObject &error) {
                        // A failed command leaves the earlier choice about events in force.
                        if (error.isEmpty())
                          FDownloadEvents = events;
                        QJsonObject answer{{"id", id}};
                        if (error.isEmpty())
                          answer[QStringLiteral("result")] = QJsonObject();
                        else
                          answer[QStringLiteral("error")] = error;
                        FHost.ToClient(answer);
                      });
  });
}
