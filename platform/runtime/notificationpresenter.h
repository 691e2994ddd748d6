// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// Receives the notifications that pages were allowed to show. The runtime hands them to the
// profile, which every browser shares, so there is one presenter for all of them.
class TNotificationPresenter : public QObject {
  Q_OBJECT
public:
  // The profile's presenter, installed on first use.
  static TNotificationPresenter *Instance();

signals:
  void Shown(const QUrl &origin, const QString &title, const QString &message);

private:
  using QObject::QObject;
};
