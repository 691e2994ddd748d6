// SPDX-License-Identifier: MIT
#include "window/controls/panel.h"

TPanel::TPanel(int designWidth, int height, QWidget *parent)
    : QWidget(parent), FDesignWidth(designWidth) {
  setFixedHeight(height);
}

void TPanel::Place(QWidget *child, const QRect &designRect, Anchor anchor) {
  FPlacements.append({child, designRect, anchor});
  child->setGeometry(Layout(FPlacements.last()));
}

void TPanel::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  for (const TPlacement &placement : std::as_const(FPlacements))
    placement.Child->setGeometry(Layout(placement));
}

QRect TPanel::Layout(const TPlacement &placement) const {
  QRect rect = placement.DesignRect;
  const int growth = width() - FDesignWidth;
  if (placement.Anchors == Anchor::LeftRight)
    rect.setWidth(rect.width() + growth);
  else if (placement.Anchors == Anchor::Right)
    rect.moveLeft(rect.left() + growth);
  return rect;
}
