// SPDX-License-Identifier: MIT
#include "window/actionlist.h"

#include "window/action.h"

TActionList::TActionList(QObject *parent) : QObject(parent) {}

TAction *TActionList::Add(const QString &caption, bool enabled) {
  auto *action = new TAction(caption, this);
  action->setEnabled(enabled);
  FActions.append(action);
  return action;
}
