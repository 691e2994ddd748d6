// SPDX-License-Identifier: MIT
#pragma once

#include "window/mainform.h"

#include <QVariant>

#include <memory>

class QWebEnginePage;

// The program's main window, shown as the program shows it, and settled: its first page (the
// service's, whose host does not resolve in tests) has ended its load, so every load a test
// starts begins in an idle window.
class WindowFixture {
public:
  static constexpr int Timeout = 30000;

  // Shows a new window; false when it did not show or settle in time.
  bool Open();
  void Close() { FForm.reset(); }

  TMainForm *Form() const { return FForm.get(); }
  TMainForm *operator->() const { return FForm.get(); }

  // Loads url into the main browser and waits until it has loaded (see LoadWatch).
  bool Load(const QString &url) const;
  // The runtime's page of the main browser, to run page scripts from the test.
  QWebEnginePage *MainPage() const;
  // Runs script in the main page and waits for its value; an invalid value when none came in
  // time.
  QVariant Evaluate(const QString &script) const;

private:
  std::unique_ptr<TMainForm> FForm;
};
