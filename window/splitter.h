#pragma once

#include <QWidget>

// A thin bar that resizes the control below it when dragged vertically.
class TSplitter : public QWidget {
  Q_OBJECT
public:
  TSplitter(QWidget *resized, int thickness, QWidget *parent);

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;

private:
  QWidget *FResized;
  int FPressY = 0;
  int FPressHeight = 0;
};
