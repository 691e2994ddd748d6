// SPDX-License-Identifier: MIT
#include "tests/support/devtoolsendpoint.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTest>

#include <memory>

namespace DevToolsEndpoint {

QByteArray Ask(const QString &path, int timeout) {
  QNetworkAccessManager network;
  network.setProxy(QNetworkProxy::NoProxy);
  // Declared after network, so the reply is destroyed before the manager that made it.
  const std::unique_ptr<QNetworkReply> reply(
      network.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:9000") + path))));
  // The wait runs the event loop, without which the reply would not progress. An HTTP error status
  // also counts as an error here, so its body is not returned.
  if (!QTest::qWaitFor([&reply] { return reply->isFinished(); }, timeout) ||
      reply->error() != QNetworkReply::NoError)
    return {};
  return reply->readAll();
}

bool Answers(int timeout) {
  // An empty answer or one that is not a JSON object becomes an empty object, and the result is
  // false.
  const QJsonObject version =
      QJsonDocument::fromJson(Ask(QStringLiteral("/json/version"), timeout)).object();
  return !version.value(QStringLiteral("Browser")).toString().isEmpty();
}

} // namespace DevToolsEndpoint
