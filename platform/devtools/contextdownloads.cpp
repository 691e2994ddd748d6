// SPDX-License-Identifier: MIT
#include "platform/devtools/contextdownloads.h"

#include "platform/devtools/commandchannel.h"

#include <memory>
#include <utility>

// Follows the pages of a browser connection through auto-attach, keeping one session id for each
// attached page, and sends the download setting to those sessions and to pages that attach later.
// Callers wait in WhenReady until the auto-attach command is answered or the channel closes, then
// call Apply. Download events from the page sessions are passed on under their bare names.
TContextDownloads::TContextDownloads(TCommandChannel *browser, QObject *parent)
    : QObject(parent), FBrowser(browser) {
  connect(FBrowser, &TCommandChannel::EventReceived, this, &TContextDownloads::OnEvent);
  connect(FBrowser, &TCommandChannel::Closed, this, &TContextDownloads::OnClosed);
  FBrowser->Send(QStringLiteral("Target.setAutoAttach"),
                 {{"autoAttach", true}, {"waitForDebuggerOnStart", false}, {"flatten", true}}, {},
                 [this](const QJsonObject &) { SetReady(); });
}

// The callback may run before this returns. It also runs when the channel has closed, so being
// ready does not mean that the runtime can still be reached.
void TContextDownloads::WhenReady(std::function<void()> ready) {
  if (FReady)
    ready();
  else
    FWhenReady.append(std::move(ready));
}

void TContextDownloads::Apply(const QJsonValue &behavior, const QJsonValue &downloadPath,
                              std::function<void(const QJsonObject &error)> done) {
  // Closing empties the session list, so without this check the count below would be zero and a
  // dead connection would report success.
  if (FClosed) {
    done(TCommandChannel::ClosedAnswer()[QStringLiteral("error")].toObject());
    return;
  }
  // Stored before anything is sent, because OnPageAttached gives it to later pages. It is built
  // anew each time, so a path from an earlier call does not linger when this one names none.
  FBehavior = {{"behavior", behavior}};
  if (!downloadPath.isUndefined())
    FBehavior[QStringLiteral("downloadPath")] = downloadPath;
  struct TOutcome {
    qsizetype pending;
    QJsonObject error;
    std::function<void(const QJsonObject &)> done;
  };
  // The full count is set before the first send, so an early answer cannot end the wait while
  // commands are still going out. With three pages it falls 3, 2, 1, 0, and done runs at 0.
  auto outcome = std::make_shared<TOutcome>(TOutcome{FPageSessions.size(), {}, std::move(done)});
  if (outcome->pending == 0) {
    outcome->done({});
    return;
  }
  for (const QString &session : std::as_const(FPageSessions)) {
    FBrowser->Send(QStringLiteral("Page.setDownloadBehavior"), FBehavior, session,
                   [outcome](const QJsonObject &answer) {
                     // The first error is kept; later answers only lower the count.
                     if (outcome->error.isEmpty())
                       outcome->error = answer[QStringLiteral("error")].toObject();
                     if (--outcome->pending == 0)
                       outcome->done(outcome->error);
                   });
  }
}

void TContextDownloads::OnEvent(const QJsonObject &event) {
  const QString method = event[QStringLiteral("method")].toString();
  const QJsonObject params = event[QStringLiteral("params")].toObject();
  const QString sessionId = params[QStringLiteral("sessionId")].toString();
  if (method == QStringLiteral("Target.attachedToTarget")) {
    const QJsonObject target = params[QStringLiteral("targetInfo")].toObject();
    if (target[QStringLiteral("type")].toString() != QStringLiteral("page"))
      return;
    FContextId = target[QStringLiteral("browserContextId")].toString();
    FPageSessions.append(sessionId);
    OnPageAttached(sessionId);
  } else if (method == QStringLiteral("Target.detachedFromTarget")) {
    FPageSessions.removeAll(sessionId);
  } else if (method == QStringLiteral("Page.downloadWillBegin") ||
             method == QStringLiteral("Page.downloadProgress")) {
    // Drops the five characters of "Page.", so "Page.downloadProgress" becomes "downloadProgress".
    emit DownloadEvent(method.mid(5), params);
  }
}

// Download events come only from pages whose Page domain is on.
void TContextDownloads::OnPageAttached(const QString &sessionId) {
  FBrowser->Send(QStringLiteral("Page.enable"), {}, sessionId);
  if (!FBehavior.isEmpty())
    FBrowser->Send(QStringLiteral("Page.setDownloadBehavior"), FBehavior, sessionId);
}

// Callers still waiting are released here too; otherwise a connection that fails before
// auto-attach is answered would leave them without any answer.
void TContextDownloads::OnClosed() {
  FClosed = true;
  FPageSessions.clear();
  SetReady();
}

void TContextDownloads::SetReady() {
  FReady = true;
  // The list is emptied before the callbacks run, so the second call, when the channel closes
  // after the answer, does not run them again.
  for (const std::function<void()> &ready : std::exchange(FWhenReady, {}))
    ready();
}
