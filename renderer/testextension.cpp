// SPDX-License-Identifier: MIT
#include "renderer/testextension.h"

QString TTestExtension::hello() { return QStringLiteral("Hello from Quarrow"); }

TExtensionClass TTestExtension::Class() {
  return {{QStringLiteral("hello"), &TTestExtension::hello}};
}
