// SPDX-License-Identifier: MIT
#include "platform/browser/requestinterceptor.h"

#include "platform/callbacks/request.h"

TRequestInterceptor::TRequestInterceptor(Handler handler, QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent), FHandler(std::move(handler)) {}

void TRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info) {
  // The wrapper lives only for this call, so a handler must decide before it returns and keep no
  // pointer to it.
  IRequest request(info);
  if (FHandler(request))
    info.block(true);
}
