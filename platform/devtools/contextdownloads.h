// SPDX-License-Identifier: MIT
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class TCommandChannel;

// How the runtime's one browser context downloads, as one DevTools client asked, through a
// browser connection of its own: the runtime sets it for the context from any of its pages
// (Page.setDownloadBehavior, which takes every behavior that Browser.setDownloadBehavior takes),
// and reports each download from the page that started it. The setting lasts while that
// connection is open; the runtime drops it when the connection closes.
class TContextDownloads : public QObject {
  Q_OBJECT
public:
  // browser: the channel of that connection, which outlives this.
  TContextDownloads(TCommandChannel *browser, QObject *parent);

  // Runs ready once the pages of the moment are known (at once when they are).
  void WhenReady(std::function<void()> ready);
  // The id the runtime gives the context; empty while it has no page.
  QString ContextId() const { return FContextId; }
  // behavior and downloadPath as Browser.setDownloadBehavior takes them, for every page, now and
  // to come. done gets the runtime's error, or an empty object when every page took it.
  void Apply(const QJsonValue &behavior, const QJsonValue &downloadPath,
             std::function<void(const QJsonObject &error)> done);

signals:
  // "downloadWillBegin" or "downloadProgress", with the parameters the runtime reported.
  void DownloadEvent(const QString &name, const QJsonObject &params);

private:
  void OnEvent(const QJsonObject &event);
  void OnPageAttached(const QString &sessionId);
  void OnClosed();
  void SetReady();

  TCommandChannel *FBrowser;
  QStringList FPageSessions;
  QString FContextId;
  // Page.setDownloadBehavior's parameters; empty until a client asks.
  QJsonObject FBehavior;
  bool FReady = false;
  bool FClosed = false;
  QList<std::function<void()>> FWhenReady;
};
