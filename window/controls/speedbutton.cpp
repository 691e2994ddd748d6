// SPDX-License-Identifier: MIT
#include "window/controls/speedbutton.h"

#include "window/controls/action.h"

TSpeedButton::TSpeedButton(TAction *action, QWidget *parent)
    : QToolButton(parent), FAction(action) {
  setDefaultAction(action);
  setAutoRaise(true);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  connect(action, &QAction::changed, this, &TSpeedButton::ActionChanged);
  ActionChanged();
}

void TSpeedButton::ActionChanged() {
  if (accessibleName() != FAction->SpokenName())
    setAccessibleName(FAction->SpokenName());
  if (accessibleDescription() != FAction->SpokenDescription())
    setAccessibleDescription(FAction->SpokenDescription());
}

void TSpeedButton::nextCheckState() { FAction->UpdateAndExecute(); }
