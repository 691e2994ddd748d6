// SPDX-License-Identifier: MIT
#include "platform/runtime/localreadguard.h"

#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlScheme>

namespace {

bool IsLocalScheme(const QString &scheme) {
  return QWebEngineUrlScheme::schemeByName(scheme.toUtf8())
      .flags()
      .testFlag(QWebEngineUrlScheme::LocalScheme);
}

} // namespace

void TLocalReadGuard::interceptRequest(QWebEngineUrlRequestInfo &info) {
  // XMLHttpRequest and fetch() are the runtime's only ways for a script to read a response.
  if (info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeXhr ||
      !IsLocalScheme(info.requestUrl().scheme()))
    return;
  // The page's own address, fragment aside. The runtime names no frame here, so this is the
  // address of the window's top page.
  const QUrl own = info.firstPartyUrl().adjusted(QUrl::RemoveFragment);
  if (info.requestUrl().adjusted(QUrl::RemoveFragment) != own)
    info.block(true);
}
