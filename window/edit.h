#pragma once

#include <QLineEdit>

// A single-line edit box whose key-press handler sees each typed character first and can
// swallow it by setting it to QChar() (no beep, no change of the text).
class TEdit : public QLineEdit {
  Q_OBJECT
public:
  TEdit(const QString &text, QWidget *parent);

signals:
  void OnKeyPress(QChar &key);

protected:
  void keyPressEvent(QKeyEvent *event) override;
};
