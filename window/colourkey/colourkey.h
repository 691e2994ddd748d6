// SPDX-License-Identifier: MIT
#pragma once

#include "window/colourkey/keyregion.h"

#include <QObject>
#include <QRect>
#include <QRegion>

class QWidget;

// Colour-key transparency: pixels of the window that are exactly fuchsia (#ff00ff) are cut out of
// its shape on X11, so that what is below the window shows there, and are whole again once painted
// another colour. After each repaint of the window, the repainted part of the window's own buffer
// is read; the shape changes only when the key pixels did. On other windowing systems the window
// stays whole (on Wayland, one line on standard error says so).
class TColourKey : public QObject {
  Q_OBJECT
public:
  // Above this many rectangles the window stays whole: the shape would not fit in one request
  // that every X server takes.
  static constexpr int MaxRects = 30000;

  explicit TColourKey(QWidget *window);

  bool IsOn() const { return FOn; }

signals:
  // The window's shape changed; seeThrough is where what is below shows (empty: whole again).
  void ShapeChanged(const QRegion &seeThrough);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void Check();
  void SetShape(const QRegion &seeThrough);
  // Ends the colour key for this run, with one line on standard error.
  void TurnOff(const char *why);

  QWidget *FWindow;
  bool FOn = false;
  TKeyRegion FKey;
  // Repainted since the last check, in the window's coordinates.
  QRect FRepainted;
  bool FCheckQueued = false;
  // The native window has a shape of the key's making.
  bool FShaped = false;
};
