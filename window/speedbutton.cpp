// SPDX-License-Identifier: MIT
#include "window/speedbutton.h"

#include "window/action.h"

TSpeedButton::TSpeedButton(TAction *action, QWidget *parent)
    : QToolButton(parent), FAction(action) {
  setDefaultAction(action);
  setAutoRaise(true);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void TSpeedButton::nextCheckState() { FAction->UpdateAndExecute(); }
