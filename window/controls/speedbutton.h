// SPDX-License-Identifier: MIT
#pragma once

#include <QToolButton>

class TAction;

// A flat toolbar button that shows its action's caption and follows its enabled state and the
// name a screen reader says for it.
class TSpeedButton : public QToolButton {
  Q_OBJECT
public:
  TSpeedButton(TAction *action, QWidget *parent);

protected:
  // A click updates the action first and runs it only if it is then enabled.
  void nextCheckState() override;

private:
  void ActionChanged();

  TAction *FAction;
};
