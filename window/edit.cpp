#include "window/edit.h"

#include <QKeyEvent>

TEdit::TEdit(const QString &text, QWidget *parent) : QLineEdit(text, parent) {}

void TEdit::keyPressEvent(QKeyEvent *event) {
  const QString text = event->text();
  if (text.size() == 1) {
    QChar key = text.front();
    emit OnKeyPress(key);
    if (key.isNull())
      return;
  }
  QLineEdit::keyPressEvent(event);
}
