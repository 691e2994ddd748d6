// SPDX-License-Identifier: MIT
#include "platform/accessibility/accessibilityswitch.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QThread>

#include <algorithm>
#include <vector>

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// Qt's hooks for tools that follow objects as they are made and deleted.
extern Q_CORE_EXPORT quintptr qtHookData[];
#endif

namespace {

const QString StatusService = QStringLiteral("org.a11y.Bus");
const QString StatusPath = QStringLiteral("/org/a11y/bus");
const QString StatusInterface = QStringLiteral("org.a11y.Status");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// Whether the desktop's switch is on, as Qt counts it: for any assistive tool, or a screen reader.
bool SwitchIsOn() {
  QDBusMessage getAll =
      QDBusMessage::createMethodCall(StatusService, StatusPath, PropertiesInterface, "GetAll");
  getAll << StatusInterface;
  const QDBusReply<QVariantMap> status = QDBusConnection::sessionBus().call(getAll);
  return status.isValid() && (status.value().value(QStringLiteral("IsEnabled")).toBool() ||
                              status.value().value(QStringLiteral("ScreenReaderEnabled")).toBool());
}

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
enum THook { AddObject = 3, RemoveObject = 4 };

// What the main thread makes, and has not deleted, while Qt's bridge starts.
std::vector<QObject *> *Made = nullptr;
Qt::HANDLE MainThread = nullptr;

void ObjectMade(QObject *object) {
  if (QThread::currentThreadId() == MainThread)
    Made->push_back(object);
}

void ObjectDeleted(QObject *object) {
  if (QThread::currentThreadId() == MainThread)
    Made->erase(std::remove(Made->begin(), Made->end(), object), Made->end());
}

// Starts Qt's AT-SPI bridge, as the first question whether accessibility is on does, and answers
// the object in it that watches the accessibility bus and reads the switch. Qt keeps it to
// itself: it is recognised among the objects made meanwhile by its class and its slot.
QObject *StartBridgeAndFindItsBusWatch() {
  // A tool that follows objects itself keeps its hooks.
  if (qtHookData[AddObject] || qtHookData[RemoveObject]) {
    QAccessible::isActive();
    return nullptr;
  }
  std::vector<QObject *> made;
  Made = &made;
  MainThread = QThread::currentThreadId();
  qtHookData[AddObject] = reinterpret_cast<quintptr>(&ObjectMade);
  qtHookData[RemoveObject] = reinterpret_cast<quintptr>(&ObjectDeleted);
  QAccessible::isActive();
  qtHookData[AddObject] = 0;
  qtHookData[RemoveObject] = 0;
  Made = nullptr;
  for (QObject *object : made) {
    const QMetaObject *type = object->metaObject();
    if (qstrcmp(type->className(), "DBusConnection") == 0 &&
        type->indexOfSlot("serviceRegistered()") >= 0)
      return object;
  }
  return nullptr;
}
#endif

} // namespace

void TAccessibilitySwitch::Follow(QObject *owner) {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
  QObject *busWatch = StartBridgeAndFindItsBusWatch();
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!busWatch || !bus.isConnected())
    return;
  auto *follower = new TAccessibilitySwitch(busWatch, owner);
  bus.connect(StatusService, StatusPath, PropertiesInterface, QStringLiteral("PropertiesChanged"),
              follower, SLOT(StatusChanged(QString, QVariantMap, QStringList)));
#else
  // Later Qt follows the switch itself.
  Q_UNUSED(owner);
#endif
}

TAccessibilitySwitch::TAccessibilitySwitch(QObject *busWatch, QObject *parent)
    : QObject(parent), FBusWatch(busWatch) {}

void TAccessibilitySwitch::StatusChanged(const QString &interface, const QVariantMap &changed,
                                         const QStringList &) {
  if (interface != StatusInterface || !(changed.contains(QStringLiteral("IsEnabled")) ||
                                        changed.contains(QStringLiteral("ScreenReaderEnabled"))))
    return;
  if (!FBusWatch)
    return;
  // Qt's watch reads both properties again, connects to the accessibility bus the first time
  // either is on, and switches the bridge, and with it the engine's page tree, on or off.
  QMetaObject::invokeMethod(FBusWatch, "serviceRegistered", Qt::QueuedConnection);
  QMetaObject::invokeMethod(this, &TAccessibilitySwitch::CatchUp, Qt::QueuedConnection);
}

void TAccessibilitySwitch::CatchUp() {
  // Where the display named the accessibility bus, Qt connected at start and counts the switch as
  // on since then, though its bridge stayed off: it sees no change when the switch turns on, and
  // is told.
  if (!FBusWatch || QAccessible::isActive() ||
      !QDBusConnection(QStringLiteral("a11y")).isConnected() || !SwitchIsOn())
    return;
  QMetaObject::invokeMethod(FBusWatch, "enabledChanged", Qt::DirectConnection, Q_ARG(bool, true));
}
