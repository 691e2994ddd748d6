// SPDX-License-Identifier: MIT
#include "platform/devtools/automationshims.h"

#include "platform/devtools/clientworldshim.h"
#include "platform/devtools/downloadbehaviorshim.h"

namespace AutomationShims {

namespace {

// Each instantiation is a plain function with the signature of TEntry::Make, so shims of different
// types fit one table. A shim type needs a constructor that takes the host.
template <typename TShim> std::unique_ptr<TAutomationShim> Make(IShimHost &host) {
  return std::make_unique<TShim>(host);
}

} // namespace

// The runtime is Chromium 102, with one browser context.
const std::vector<TEntry> &All() {
  static const std::vector<TEntry> entries = {
      {"Browser.setDownloadBehavior for the one browser context, and its download events: the "
       "runtime takes it only for contexts that a client made. connectOverCDP sends it as it "
       "connects and stops at the runtime's error.",
       "playwright-core 1.66.0", &Make<TDownloadBehaviorShim>},
      {"Element.checkVisibility (Chromium 105) in the script worlds that a client makes in pages, "
       "never in the page's own: the injected script calls it to tell whether an element is "
       "visible.",
       "playwright-core 1.66.0", &Make<TClientWorldShim>},
  };
  return entries;
}

// The shims come in the order of the list, which is also the order in which the relay offers them
// a command. A shim may keep the host by reference, so the host has to outlive the returned set.
std::vector<std::unique_ptr<TAutomationShim>> For(IShimHost &host) {
  std::vector<std::unique_ptr<TAutomationShim>> shims;
  for (const TEntry &entry : All())
    shims.push_back(entry.Make(host));
  return shims;
}

} // namespace AutomationShims
