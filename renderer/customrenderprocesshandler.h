// SPDX-License-Identifier: MIT
#pragma once

#include "platform/renderbridge/renderprocess.h"

// The program's render-process handler: it gives every page the "app" extension, and its render
// side hooks the main frame's document for hover reports when the browser asks with "visitdom".
class TCustomRenderProcessHandler : public TRenderProcessHandlerBase {
public:
  void OnWebKitInitialized() override;
  QString RenderSideScript() const override;
};
