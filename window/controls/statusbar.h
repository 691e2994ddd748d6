// SPDX-License-Identifier: MIT
#pragma once

#include <QStatusBar>

class QLabel;

// A status bar in simple-text mode: one text across the whole bar, with a size grip.
class TStatusBar : public QStatusBar {
  Q_OBJECT
public:
  TStatusBar(int height, QWidget *parent);

  QString SimpleText() const;
  void SetSimpleText(const QString &text);

private:
  QLabel *FText;
};
