// SPDX-License-Identifier: MIT
#include "window/controls/spoken.h"

#include <QWidget>

void SetSpoken(QWidget *control, const QString &name, const QString &description) {
  control->setAccessibleName(name);
  control->setAccessibleDescription(description);
}
