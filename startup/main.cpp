// SPDX-License-Identifier: MIT
#include "platform/accessibility/accessibilityswitch.h"
#include "platform/certificates/certificatedatabase.h"
#include "startup/applicationerror.h"
#include "startup/runtimestartup.h"
#include "startup/terminationsignals.h"
#include "window/mainform.h"

#include <QApplication>
#include <QTimer>

#include <memory>

int main(int argc, char *argv[]) {
  WatchStartupFailures(true);
  if (!StartRuntime(argc, argv))
    return 0;
  QApplication app(argc, argv);
  TAccessibilitySwitch::Follow(&app);
  VerifyCertificateLibraryTakeover();
  RegisterLocalSchemeHandler();
  auto MainForm = std::make_unique<TMainForm>();
  MainForm->show();
  CloseOnTerminationSignals(MainForm.get());
  QTimer::singleShot(0, [] { WatchStartupFailures(false); });
  app.exec();
  // The window and its pages go before the runtime's profile, which the application owns.
  MainForm.reset();
  CertificateDatabase::WaitForOpening();
  return 0;
}
