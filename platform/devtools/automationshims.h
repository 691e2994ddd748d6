// SPDX-License-Identifier: MIT
#pragma once

#include "platform/devtools/automationshim.h"

#include <memory>
#include <vector>

// Everything the gateway adds to the runtime's DevTools protocol for automation clients, in one
// list: what each adds, and which clients need it at the versions that the automation tests pin
// (tests/automation/package-lock.json).
namespace AutomationShims {

struct TEntry {
  const char *Adds;
  // "package version", separated by ", ".
  const char *Serves;
  std::unique_ptr<TAutomationShim> (*Make)(IShimHost &host);
};

const std::vector<TEntry> &All();

// A fresh set of every shim, for one client's browser connection.
std::vector<std::unique_ptr<TAutomationShim>> For(IShimHost &host);

} // namespace AutomationShims
