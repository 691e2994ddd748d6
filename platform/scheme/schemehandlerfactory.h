// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

class TResourceHandlerBase;

// Creates the handler of one request; the runtime owns it from then on.
using THandlerClass = std::function<std::shared_ptr<TResourceHandlerBase>()>;

// Serves every request of the custom scheme schemeName, whatever its host, with a new handler
// made by handlerClass. The handler decides its response on a worker thread, so no file access
// ever blocks the window. Call it in the browser process once the application object exists.
void RegisterSchemeHandlerFactory(const QByteArray &schemeName, THandlerClass handlerClass);
