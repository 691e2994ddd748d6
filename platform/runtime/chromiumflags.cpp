#include "platform/runtime/chromiumflags.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Outlives the application object, which keeps pointers into it.
std::vector<char *> &Arguments() {
  static std::vector<char *> arguments;
  return arguments;
}

} // namespace

void TChromiumFlags::Append(const char *flag) {
  if (qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) {
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.split(' ').contains(flag))
      qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + ' ' + flag);
    return;
  }
  std::vector<char *> &arguments = Arguments();
  if (arguments.empty()) {
    arguments.assign(FArgv, FArgv + FArgc + 1); // with argv's closing null
    if (std::find_if(FArgv, FArgv + FArgc, [](const char *argument) {
          return std::strcmp(argument, "--webEngineArgs") == 0;
        }) == FArgv + FArgc)
      arguments.insert(arguments.end() - 1, const_cast<char *>("--webEngineArgs"));
  }
  arguments.insert(arguments.end() - 1, const_cast<char *>(flag));
  FArgc = static_cast<int>(arguments.size()) - 1;
  FArgv = arguments.data();
}
