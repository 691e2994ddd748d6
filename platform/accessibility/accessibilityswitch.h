// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

// Follows the desktop's accessibility switch (the org.a11y.Status properties that a screen reader
// sets) while the program runs. Qt 6.4 reads them only as its AT-SPI bridge starts, or when the
// accessibility bus appears: a screen reader started later would find the window silent until
// the program started again.
class TAccessibilitySwitch : public QObject {
  Q_OBJECT
public:
  // Starts following, for as long as owner lives; once, after the application object and before
  // any window.
  static void Follow(QObject *owner);

private:
  TAccessibilitySwitch(QObject *busWatch, QObject *parent);

  Q_SLOT void StatusChanged(const QString &interface, const QVariantMap &changed,
                            const QStringList &invalidated);
  void CatchUp();

  // Qt's own watch of the accessibility bus, which decides whether the bridge is on.
  QPointer<QObject> FBusWatch;
};
