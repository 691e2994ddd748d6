#pragma once

#include "startup/runtimestartup.h"

#include <QApplication>
#include <QTest>

#include <vector>

// The entry point of an end-to-end test executable. Like the program, the executable also serves
// as the runtime's sub-processes; the test framework sees only the arguments given to it.
#define QUILLMERE_E2E_TEST_MAIN(TestClass)                                                         \
  int main(int argc, char *argv[]) {                                                               \
    std::vector<char *> testArguments(argv, argv + argc);                                          \
    if (!StartRuntime(argc, argv))                                                                 \
      return 0;                                                                                    \
    QApplication app(argc, argv);                                                                  \
    RegisterLocalSchemeHandler();                                                                  \
    TestClass test;                                                                                \
    return QTest::qExec(&test, static_cast<int>(testArguments.size()), testArguments.data());      \
  }
