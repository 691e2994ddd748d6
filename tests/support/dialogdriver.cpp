// SPDX-License-Identifier: MIT
#include "tests/support/dialogdriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include <algorithm>

ModalDialogWatch::ModalDialogWatch(const QMetaObject &dialogClass, Act act,
                                   std::function<bool()> ready)
    : FDialogClass(dialogClass), FAct(std::move(act)), FReady(std::move(ready)) {
  connect(&FTimer, &QTimer::timeout, this, &ModalDialogWatch::Look);
  FTimer.start(20);
}

void ModalDialogWatch::Look() {
  QWidget *dialog = QApplication::activeModalWidget();
  // FLast keeps a dialog from being handed over again while it stays open. It is a QPointer and
  // turns null when the dialog is deleted, so a new dialog at the same address still counts as
  // new. While FReady() is false nothing is remembered, and the next tick tries again.
  if (!dialog || dialog == FLast || !dialog->isVisible() ||
      !dialog->metaObject()->inherits(&FDialogClass) || !FReady())
    return;
  FLast = dialog;
  // The act may wait for the engine; no second look meanwhile.
  FTimer.stop();
  // The count rises before the call, so Count() read inside the act includes this dialog.
  FAct(dialog, ++FCount);
  FTimer.start();
}

void Dismiss(QDialog *dialog, Dismissal how, QAbstractButton *cancel) {
  switch (how) {
  case Dismissal::CancelButton:
    QTest::mouseClick(cancel, Qt::LeftButton);
    break;
  case Dismissal::EscapeKey:
    QTest::keyClick(dialog, Qt::Key_Escape);
    break;
  case Dismissal::Close:
    dialog->close();
    break;
  }
}

// The texts must be equal to the letter, including an & that marks a shortcut.
QAbstractButton *ButtonOf(const QMessageBox *box, const QString &text) {
  const QList<QAbstractButton *> buttons = box->buttons();
  const auto button =
      std::find_if(buttons.begin(), buttons.end(),
                   [&](const QAbstractButton *each) { return each->text() == text; });
  return button == buttons.end() ? nullptr : *button;
}
