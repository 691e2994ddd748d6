// SPDX-License-Identifier: MIT
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QWebSocket>

class TContextDownloads;

// One client of the browser's own DevTools socket, passed through to the runtime's, with the
// flattened sessions of its pages on it. The runtime has one browser context and no notion of it
// at the browser level: the gateway answers Browser.setDownloadBehavior for that context itself,
// and the script worlds the client makes in pages get what its scripts need of a current browser.
class TBrowserEndpoint : public QObject {
  Q_OBJECT
public:
  // Takes over client, an open socket.
  TBrowserEndpoint(QWebSocket *client, quint16 enginePort, QObject *parent);
  ~TBrowserEndpoint() override;

private:
  void OnClientMessage(const QString &message);
  void OnEngineMessage(const QString &message);
  void SendToEngine(const QString &message);
  void SetDownloadBehavior(const QJsonObject &command, const QString &message);
  void PrepareClientWorld(const QJsonObject &event);
  void Answer(const QJsonValue &id, const QJsonObject &error);
  void Close();

  QWebSocket *FClient;
  QWebSocket FEngine;
  QUrl FEngineUrl;
  // What the client sent before the runtime's socket opened.
  QStringList FUnsent;
  // The names of the isolated worlds that the client made in pages.
  QSet<QString> FClientWorlds;
  // The gateway's own commands on the client's sessions have negative ids, which no client uses.
  int FLastOwnId = 0;
  TContextDownloads *FDownloads = nullptr;
  bool FDownloadEvents = false;
};
