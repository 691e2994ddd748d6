// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>

class TAction;

// Owns the window's actions.
class TActionList : public QObject {
  Q_OBJECT
public:
  explicit TActionList(QObject *parent);

  TAction *Add(const QString &caption, bool enabled);
  const QList<TAction *> &Actions() const { return FActions; }

private:
  QList<TAction *> FActions;
};
