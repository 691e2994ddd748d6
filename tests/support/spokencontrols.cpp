// SPDX-License-Identifier: MIT
#include "tests/support/spokencontrols.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

namespace {

bool IsControl(const QWidget *widget) {
  return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
         qobject_cast<const QComboBox *>(widget) ||
         (qobject_cast<const QAbstractItemView *>(widget) &&
          !qobject_cast<const QHeaderView *>(widget));
}

} // namespace

QStringList UnspokenControls(const QWidget *top) {
  QStringList unspoken;
  for (QWidget *widget : top->findChildren<QWidget *>()) {
    if (!IsControl(widget) || widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(top))
      continue;
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(widget);
    const QString name = spoken ? spoken->text(QAccessible::Name) : QString();
    if (name.isEmpty() || spoken->text(QAccessible::Description).isEmpty())
      unspoken << QStringLiteral("%1 \"%2\"").arg(widget->metaObject()->className(), name);
  }
  return unspoken;
}
