// SPDX-License-Identifier: MIT
#include "platform/callbacks/request.h"

#include <QWebEngineUrlRequestInfo>

QString IRequest::GetUrl() const { return FInfo.requestUrl().toString(QUrl::FullyEncoded); }

QString IRequest::GetMethod() const { return QString::fromLatin1(FInfo.requestMethod()); }

bool IRequest::IsMainFrame() const {
  return FInfo.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
}

void IRequest::SetUrl(const QString &url) {
  const QUrl target(url, QUrl::StrictMode);
  // The runtime cannot redirect to something that is not an address (an empty one included):
  // such a request ends instead.
  if (target.isValid() && !target.isRelative())
    FInfo.redirect(target);
  else
    FInfo.block(true);
}
