#include "window/actionlist.h"

#include "window/action.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>

#include <algorithm>

namespace {

// Buttons are the controls bound to actions; the window and the menus only list them.
bool IsBoundToVisibleControl(const TAction *action) {
  const QList<QObject *> controls = action->associatedObjects();
  return std::any_of(controls.begin(), controls.end(), [](QObject *object) {
    auto *button = qobject_cast<QAbstractButton *>(object);
    return button && button->isVisible();
  });
}

} // namespace

TActionList::TActionList(QObject *parent) : QObject(parent) {
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &TActionList::UpdateVisibleActions);
}

TAction *TActionList::Add(const QString &caption, bool enabled) {
  auto *action = new TAction(caption, this);
  action->setEnabled(enabled);
  FActions.append(action);
  return action;
}

void TActionList::UpdateVisibleActions() {
  for (TAction *action : std::as_const(FActions)) {
    if (action->HasUpdateHandler() && IsBoundToVisibleControl(action))
      emit action->Update();
  }
}
