#include "window/splitter.h"

#include <QMouseEvent>

TSplitter::TSplitter(QWidget *resized, int thickness, QWidget *parent)
    : QWidget(parent), FResized(resized) {
  setFixedHeight(thickness);
  setCursor(Qt::SizeVerCursor);
}

void TSplitter::mousePressEvent(QMouseEvent *event) {
  FPressY = event->globalPosition().toPoint().y();
  FPressHeight = FResized->height();
}

void TSplitter::mouseMoveEvent(QMouseEvent *event) {
  if (!(event->buttons() & Qt::LeftButton))
    return;
  const int height = FPressHeight - (event->globalPosition().toPoint().y() - FPressY);
  FResized->setFixedHeight(std::max(0, height));
}
