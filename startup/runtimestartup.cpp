// SPDX-License-Identifier: MIT
#include "startup/runtimestartup.h"

#include "localscheme/localscheme.h"
#include "platform/certificates/librarytakeover.h"
#include "platform/devtools/remotedebugging.h"
#include "platform/renderbridge/renderprocess.h"
#include "platform/runtime/runtime.h"
#include "platform/scheme/schemehandlerfactory.h"
#include "renderer/customrenderprocesshandler.h"
#include "startup/applicationerror.h"
#include "startup/standarderror.h"

bool StartRuntime(int &argc, char **&argv) {
  RenderProcess::SetHandler(std::make_unique<TCustomRenderProcessHandler>());
  TRuntimeSettings settings;
  settings.SingleProcess = false;
  settings.RemoteDebuggingPort = QUILLMERE_REMOTE_DEBUGGING_PORT;
  settings.LogDisabled = true;
  settings.CustomSchemes = {{"local", /*IsStandard=*/true, /*IsLocal=*/true}};
  // The build hands its list over with commas in place of semicolons.
  settings.NegotiateHosts =
      QStringLiteral(QUILLMERE_NEGOTIATE_HOSTS).split(u',', Qt::SkipEmptyParts);
  if (!Runtime::Start(argc, argv, settings))
    return false;
  StandardError::AnnounceDevToolsAt(RemoteDebugging::Server(), RemoteDebugging::EngineServer());
  return true;
}

void RegisterLocalSchemeHandler() {
  RegisterSchemeHandlerFactory("local", [] { return std::make_shared<TFileScheme>(); });
}

void VerifyCertificateLibraryTakeover() {
  const QString faults = LibraryTakeover::Faults();
  if (!faults.isEmpty())
    ReportApplicationError("ECertificateLibrary", faults);
}
