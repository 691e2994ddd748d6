// SPDX-License-Identifier: MIT
#pragma once

#include <QWebEngineUrlRequestInterceptor>

#include <functional>

class IRequest;

// Hands every resource request of one page to a handler, on the main thread. A handler that
// answers true cancels the request.
class TRequestInterceptor : public QWebEngineUrlRequestInterceptor {
  Q_OBJECT
public:
  using Handler = std::function<bool(IRequest &request)>;

  TRequestInterceptor(Handler handler, QObject *parent);

  void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
  Handler FHandler;
};
