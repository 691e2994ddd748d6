// SPDX-License-Identifier: MIT
#pragma once

#include "platform/renderbridge/renderprocess.h"

#include <QString>

// The native extension that pages find as the global object "app". Never instantiated: only its
// class-level functions count.
class TTestExtension {
public:
  TTestExtension() = delete;

  static QString hello();

  // The public class-level functions, as the extension bridge publishes them.
  static TExtensionClass Class();
};
