// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

#include <memory>

class QWebEnginePage;
class TProcessMessageChannel;

// The runtime runs no native code of the program in its render processes, so the program's render
// side is script that it puts into every page: native extensions as globals of the page's own
// world, and the render-process handler beside the end of the process-message channel, in the
// main frame, in a world of its own that page scripts cannot reach.
class TRenderProcessHandlerBase {
public:
  virtual ~TRenderProcessHandlerBase() = default;

  // Once, when the script engine starts, before the first page: the time to register extensions.
  virtual void OnWebKitInitialized() {}
  // The handler's render-side part: the resource of a script that derives a class from the
  // render side's TRenderProcessHandlerBase and installs an instance with RenderProcess.SetHandler.
  // Empty: process messages to the render side are not handled.
  virtual QString RenderSideScript() const { return {}; }
};

// A public class-level function of a native extension class: no parameters, a string result.
struct TClassFunction {
  QString Name;
  QString (*Function)();
};
using TExtensionClass = QList<TClassFunction>;

namespace TExtensionBridge {
// Pages set up afterwards find a global object named name with one function per class-level
// function of the class. The functions run when a page is set up, since page scripts cannot call
// into this process; a call answers their result when given no arguments, undefined otherwise.
void Register(const QString &name, const TExtensionClass &extensionClass);
} // namespace TExtensionBridge

namespace RenderProcess {
// Installs the one render-process handler of the program; call it before the first page exists.
void SetHandler(std::unique_ptr<TRenderProcessHandlerBase> handler);
// Puts the render side into page, and the extensions into page's profile (once, for every window
// of it), and opens page's process-message channel, which page owns.
TProcessMessageChannel *Attach(QWebEnginePage *page);
} // namespace RenderProcess
