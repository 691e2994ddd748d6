// SPDX-License-Identifier: MIT
#include "platform/runtime/notificationpresenter.h"

#include "platform/runtime/runtime.h"

#include <QWebEngineNotification>
#include <QWebEngineProfile>

TNotificationPresenter *TNotificationPresenter::Instance() {
  static TNotificationPresenter *presenter = [] {
    QWebEngineProfile *profile = Runtime::Profile();
    auto *created = new TNotificationPresenter(profile);
    profile->setNotificationPresenter([created](
                                          std::unique_ptr<QWebEngineNotification> notification) {
      emit created->Shown(notification->origin(), notification->title(), notification->message());
      // Tells the page that its notification is out.
      notification->show();
    });
    return created;
  }();
  return presenter;
}
