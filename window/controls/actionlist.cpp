// SPDX-License-Identifier: MIT
#include "window/controls/actionlist.h"

#include "window/controls/action.h"

TActionList::TActionList(QObject *parent) : QObject(parent) {}

TAction *TActionList::Add(const QString &caption, bool enabled) {
  auto *action = new TAction(caption, this);
  action->setEnabled(enabled);
  FActions.append(action);
  return action;
}
