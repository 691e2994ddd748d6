#include "platform/request.h"

#include <QWebEngineUrlRequestInfo>

QString IRequest::GetUrl() const { return FInfo.requestUrl().toString(QUrl::FullyEncoded); }

void IRequest::SetUrl(const QString &url) { FInfo.redirect(QUrl(url, QUrl::StrictMode)); }
