// SPDX-License-Identifier: MIT
#include "window/loadfailures/networkwatch.h"

#include <QNetworkInformation>

TNetworkWatch::TNetworkWatch(QObject *parent) : QObject(parent) {
  if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
    return;
  connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
          [this](QNetworkInformation::Reachability reachability) {
            if (reachability == QNetworkInformation::Reachability::Online)
              emit NetworkBack();
          });
}

QString TNetworkWatch::Backend() {
  const QNetworkInformation *information = QNetworkInformation::instance();
  return information ? information->backendName() : QString();
}
