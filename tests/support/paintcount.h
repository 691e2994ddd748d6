// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

// Counts the paints of one widget: each is one frame of what it shows.
class TPaintCount : public QObject {
public:
  explicit TPaintCount(QWidget *widget) : FWidget(widget) { widget->installEventFilter(this); }
  int Count() const { return FCount; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == FWidget && event->type() == QEvent::Paint)
      ++FCount;
    return false;
  }

private:
  QWidget *FWidget;
  int FCount = 0;
};
