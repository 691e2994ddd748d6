// SPDX-License-Identifier: MIT
#pragma once

#include "startup/runtimestartup.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <vector>

// Runs the end-to-end tests of TestClass. Like the program, the executable also serves as the
// runtime's sub-processes; the test framework sees only the arguments given to it.
// beforeApplication runs in the test process only, before the application object exists and
// while no thread but the first runs: the place to change the process's environment.
// beforeEngine runs once the application object exists, before the engine starts: the place for
// what is set up on a computer before the program starts; when it answers false, the test fails.
template <typename TestClass>
int RunEndToEndTest(int argc, char *argv[], const std::function<void()> &beforeApplication = {},
                    const std::function<bool()> &beforeEngine = {}) {
  std::vector<char *> testArguments(argv, argv + argc);
  if (!StartRuntime(argc, argv))
    return 0;
  if (beforeApplication)
    beforeApplication();
  QApplication app(argc, argv);
  VerifyCertificateLibraryTakeover();
  if (beforeEngine && !beforeEngine()) {
    qWarning("The set-up before the engine started failed");
    return 1;
  }
  RegisterLocalSchemeHandler();
  TestClass test;
  return QTest::qExec(&test, static_cast<int>(testArguments.size()), testArguments.data());
}

#define QUILLMERE_E2E_TEST_MAIN(TestClass)                                                         \
  int main(int argc, char *argv[]) { return RunEndToEndTest<TestClass>(argc, argv); }
