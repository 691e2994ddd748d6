// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

// A panel whose children keep the places they were designed at, as a form designer lays them
// out: anchored to the left, or also to the right edge (stretching), or to the right edge only.
class TPanel : public QWidget {
  Q_OBJECT
public:
  enum class Anchor { Left, LeftRight, Right };

  TPanel(int designWidth, int height, QWidget *parent);

  void Place(QWidget *child, const QRect &designRect, Anchor anchor = Anchor::Left);

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  struct TPlacement {
    QWidget *Child;
    QRect DesignRect;
    Anchor Anchors;
  };
  QRect Layout(const TPlacement &placement) const;

  int FDesignWidth;
  QList<TPlacement> FPlacements;
};
