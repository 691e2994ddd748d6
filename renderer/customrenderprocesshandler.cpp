// SPDX-License-Identifier: MIT
#include "renderer/customrenderprocesshandler.h"

#include "renderer/testextension.h"

void TCustomRenderProcessHandler::OnWebKitInitialized() {
  TExtensionBridge::Register(QStringLiteral("app"), TTestExtension::Class());
}

QString TCustomRenderProcessHandler::RenderSideScript() const {
  return QStringLiteral(":/renderer/customrenderprocesshandler.js");
}
