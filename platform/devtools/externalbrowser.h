// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A Chrome or Chromium browser installed on this machine, outside the runtime.
namespace ExternalBrowser {

// The full path of the first installed Chrome or Chromium command on PATH; empty when none.
QString FindChrome();

// Starts program detached, without a shell, with argument as its one argument and the
// program's own directory as working directory. Whether it started is not reported.
void Start(const QString &program, const QString &argument);

} // namespace ExternalBrowser
