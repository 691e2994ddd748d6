// SPDX-License-Identifier: MIT
#include "window/controls/speedbutton.h"

#include "window/controls/action.h"

TSpeedButton::TSpeedButton(TAction *action, QWidget *parent)
    : QToolButton(parent), FAction(action) {
  setDefaultAction(action);
  setAutoRaise(true);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void TSpeedButton::nextCheckState() { FAction->UpdateAndExecute(); }
