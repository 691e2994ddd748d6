// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>

// A command of the window. Its Update handler, when bound, sets its enabled state (and caption);
// the window runs it when the state it follows changes, and it runs once more right before the
// action runs from a shortcut or a button.
class TAction : public QAction {
  Q_OBJECT
public:
  TAction(const QString &caption, QObject *parent);

  // Runs the Update handler, then the action if it is still enabled.
  void UpdateAndExecute();

  // What a screen reader says for the action's buttons, where the caption is only a sign.
  void SetSpoken(const QString &name, const QString &description);
  const QString &SpokenName() const { return FSpokenName; }
  const QString &SpokenDescription() const { return FSpokenDescription; }

signals:
  void Update();

protected:
  bool event(QEvent *event) override;

private:
  QString FSpokenName;
  QString FSpokenDescription;
};
