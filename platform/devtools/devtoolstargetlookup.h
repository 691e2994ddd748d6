// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;
class QWebEnginePage;

// Finds the DevTools front end address of one page among the targets of the runtime's
// remote-debugging server. The runtime names no page's target, and URLs and titles are shared by
// many pages (every fresh page is "about:blank") and set by the pages themselves, so the page is
// marked with a random token in a script world of its own, which its scripts cannot see, and each
// target is asked over the DevTools protocol whether it carries that token.
class TDevToolsTargetLookup : public QObject {
  Q_OBJECT
public:
  // server: the remote-debugging server's "host:port".
  TDevToolsTargetLookup(QWebEnginePage *page, const QString &token, const QByteArray &server,
                        QObject *parent);

  void Start();

signals:
  // The http form of the front end address, or an empty string when the page was not found.
  // The lookup deletes itself afterwards.
  void Finished(const QString &frontendUrl);

private:
  void ListTargets();
  void OnTargetList(QNetworkReply *reply);
  void ProbeTarget(const QString &webSocketUrl, const QString &frontendUrl);
  void OnProbeDone(bool marked, const QString &frontendUrl);
  void Finish(const QString &frontendUrl);

  QWebEnginePage *FPage;
  QString FToken;
  QByteArray FServer;
  QNetworkAccessManager *FNetwork;
  QTimer FMarkDeadline;
  int FPendingProbes = 0;
  int FAttemptsLeft;
  bool FFinished = false;
};
