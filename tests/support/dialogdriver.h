// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QAbstractButton;
class QDialog;
class QMessageBox;
class QWidget;

// Looks for the application's modal dialog of one class (QApplication::activeModalWidget, which
// finds window-modal dialogs too) and hands each new visible one to act once, numbered from 1 in
// the order they show. It looks from a timer, which runs in whichever event loop runs: the test's
// own waits, or the loop of a dialog shown with exec(), under which the test's code does not run.
class ModalDialogWatch : public QObject {
public:
  using Act = std::function<void(QWidget *dialog, int number)>;

  ModalDialogWatch(const QMetaObject &dialogClass, Act act, std::function<bool()> ready);

  // How many dialogs have been handed to act.
  int Count() const { return FCount; }

private:
  void Look();

  const QMetaObject &FDialogClass;
  Act FAct;
  std::function<bool()> FReady;
  QTimer FTimer;
  QPointer<QWidget> FLast;
  int FCount = 0;
};

// Acts on each modal Dialog as it shows; waits with a dialog until ready() holds.
template <typename Dialog> class DialogDriver : public ModalDialogWatch {
public:
  explicit DialogDriver(
      std::function<void(Dialog *dialog, int number)> act,
      std::function<bool()> ready = [] { return true; })
      : ModalDialogWatch(
            Dialog::staticMetaObject,
            [act](QWidget *dialog, int number) { act(static_cast<Dialog *>(dialog), number); },
            std::move(ready)) {}
};

// The ways a person can dismiss a dialog without answering it.
enum class Dismissal { CancelButton, EscapeKey, Close };
// Dismisses dialog as how says; cancel is its Cancel button.
void Dismiss(QDialog *dialog, Dismissal how, QAbstractButton *cancel);

// The button of box that reads text; null when there is none.
QAbstractButton *ButtonOf(const QMessageBox *box, const QString &text);
