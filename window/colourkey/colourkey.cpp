// SPDX-License-Identifier: MIT
#include "window/colourkey/colourkey.h"

#include <QApplication>
#include <QBackingStore>
#include <QPaintEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <utility>

TColourKey::TColourKey(QWidget *window) : FWindow(window) {
  const QString platform = QGuiApplication::platformName();
  if (platform.startsWith(QLatin1String("wayland"))) {
    // Neither the engine nor the toolkit can give a Wayland window a shape of its pixels.
    static bool said = false;
    if (!std::exchange(said, true))
      std::fprintf(stderr, "quillmere: colour-key transparency works on X11 only; on Wayland the "
                           "window stays whole\n");
    return;
  }
  if (platform != QLatin1String("xcb"))
    return;
  // Another scene graph draws the pages past the window's buffer, where the key is looked for.
  const QString sceneGraph = qEnvironmentVariable("QT_QUICK_BACKEND");
  if (!sceneGraph.isEmpty() && sceneGraph != QLatin1String("software")) {
    std::fprintf(stderr, "quillmere: colour-key transparency is off: QT_QUICK_BACKEND is %s\n",
                 qPrintable(sceneGraph));
    return;
  }
  FOn = true;
  // Paint events of every widget of the window pass here, whichever widget the engine puts in
  // its views, and whenever it replaces one.
  qApp->installEventFilter(this);
}

bool TColourKey::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Paint && watched->isWidgetType()) {
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() == FWindow) {
      FRepainted |= static_cast<QPaintEvent *>(event)->region().boundingRect().translated(
          widget->mapTo(FWindow, QPoint()));
      // The repaint and its flush to the display end before queued calls run: one check for
      // all the widgets that one update paints.
      if (!std::exchange(FCheckQueued, true))
        QMetaObject::invokeMethod(this, &TColourKey::Check, Qt::QueuedConnection);
    }
  } else if (event->type() == QEvent::WinIdChange && watched == FWindow) {
    // A new native window has no shape; the next repaint reads the window whole.
    FShaped = false;
    FKey.Reset(QSize());
  }
  return false;
}

void TColourKey::Check() {
  FCheckQueued = false;
  QRect area = std::exchange(FRepainted, QRect());
  if (!FOn)
    return;
  // A scaled window's shape is given in scaled units, which cannot name every pixel.
  if (FWindow->devicePixelRatio() != 1.0)
    return TurnOff("the window is scaled");
  // The window's own buffer holds what was just sent to the display, the parts that the shape
  // hides included: reading the screen instead would never see a hole's pixels change.
  QBackingStore *store = FWindow->backingStore();
  QPaintDevice *device = store ? store->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image)
    return;
  const QImage &image = *static_cast<const QImage *>(device);
  if (!TKeyRegion::Reads(image.format()))
    return TurnOff("the window's pixels are not held in 32 bits");

  bool changed = false;
  if (image.size() != FKey.Size()) {
    // The shape was made for the window's former size.
    changed = FShaped;
    FKey.Reset(image.size());
    area = image.rect();
  }
  changed = FKey.Update(image, area) || changed;
  if (!changed)
    return;
  const std::vector<QRect> rects = FKey.Rects();
  if (int(rects.size()) > MaxRects)
    return SetShape(QRegion());
  QRegion seeThrough;
  seeThrough.setRects(rects.data(), int(rects.size()));
  SetShape(seeThrough);
}

void TColourKey::SetShape(const QRegion &seeThrough) {
  QWindow *handle = FWindow->windowHandle();
  if (!handle)
    return;
  // The window's shape, not the widget's mask: a widget mask would also keep the widgets from
  // painting into the hidden part, so a hole could never see its pixels change.
  if (seeThrough.isEmpty()) {
    if (!FShaped)
      return;
    handle->setMask(QRegion());
    FShaped = false;
  } else {
    QRegion keep = QRegion(QRect(QPoint(), FKey.Size())) - seeThrough;
    // An empty region would remove the shape; a rectangle outside the window keeps none of it.
    if (keep.isEmpty())
      keep = QRegion(-1, -1, 1, 1);
    handle->setMask(keep);
    FShaped = true;
  }
  emit ShapeChanged(seeThrough);
}

void TColourKey::TurnOff(const char *why) {
  FOn = false;
  qApp->removeEventFilter(this);
  SetShape(QRegion());
  std::fprintf(stderr, "quillmere: colour-key transparency is off: %s\n", why);
}
