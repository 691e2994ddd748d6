// SPDX-License-Identifier: MIT
#include "window/controls/action.h"

#include <QEvent>

TAction::TAction(const QString &caption, QObject *parent) : QAction(caption, parent) {}

void TAction::UpdateAndExecute() {
  emit Update();
  if (isEnabled())
    trigger();
}

void TAction::SetSpoken(const QString &name, const QString &description) {
  if (name == FSpokenName && description == FSpokenDescription)
    return;
  FSpokenName = name;
  FSpokenDescription = description;
  emit changed();
}

bool TAction::event(QEvent *event) {
  if (event->type() == QEvent::Shortcut) {
    UpdateAndExecute();
    return true;
  }
  return QAction::event(event);
}
