// SPDX-License-Identifier: MIT
#include "window/controls/statusbar.h"

#include <QLabel>

TStatusBar::TStatusBar(int height, QWidget *parent) : QStatusBar(parent), FText(new QLabel(this)) {
  setFixedHeight(height);
  setSizeGripEnabled(true);
  // Long URLs must not widen the window.
  FText->setMinimumWidth(0);
  FText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  FText->setTextFormat(Qt::PlainText);
  addWidget(FText, 1);
}

QString TStatusBar::SimpleText() const { return FText->text(); }

void TStatusBar::SetSimpleText(const QString &text) { FText->setText(text); }
