// SPDX-License-Identifier: MIT
#include "platform/certificates/systemmodulesnotice.h"

#include <QCoreApplication>
#include <QPointer>

// Hands out one shared notice, a child of the application object, made on first call or once the
// last is gone.
TSystemModulesNotice *TSystemModulesNotice::Instance() {
  // Goes with the application.
  static QPointer<TSystemModulesNotice> notice;
  if (!notice)
    notice = new TSystemModulesNotice(QCoreApplication::instance());
  return notice;
}
