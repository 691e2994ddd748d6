// SPDX-License-Identifier: MIT
#pragma once

#include <QToolButton>

class TAction;

// A flat toolbar button that shows its action's caption and follows its enabled state.
class TSpeedButton : public QToolButton {
  Q_OBJECT
public:
  TSpeedButton(TAction *action, QWidget *parent);

protected:
  // A click updates the action first and runs it only if it is then enabled.
  void nextCheckState() override;

private:
  TAction *FAction;
};
