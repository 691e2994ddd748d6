#pragma once

#include <QList>
#include <QObject>

class TAction;

// Owns the window's actions and runs their Update handlers whenever the event loop is about to
// wait, for each action bound to a visible control.
class TActionList : public QObject {
  Q_OBJECT
public:
  explicit TActionList(QObject *parent);

  TAction *Add(const QString &caption, bool enabled);
  const QList<TAction *> &Actions() const { return FActions; }
  void UpdateVisibleActions();

private:
  QList<TAction *> FActions;
};
