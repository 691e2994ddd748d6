// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// Tells the program, in the application's thread, that secure pages went on without some of the
// system's certificate modules: they had not loaded within SystemModules::LoadTimeLimit.
class TSystemModulesNotice : public QObject {
  Q_OBJECT

public:
  // Made in the application's thread, by whoever listens; a notice no one listens to is dropped.
  static TSystemModulesNotice *Instance();

signals:
  // tokensOnly: the system's trust had loaded; the smart cards and other tokens had not.
  void NotLoadedInTime(bool tokensOnly);

private:
  using QObject::QObject;
};
