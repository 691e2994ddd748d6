// SPDX-License-Identifier: MIT
#include "platform/runtime/chromiumflags.h"

#include "platform/runtime/switchfilter.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace {

constexpr char Variable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr char Mark[] = "--webEngineArgs";

// Outlives the application object, which keeps pointers into it.
std::vector<char *> &Arguments() {
  static std::vector<char *> arguments;
  return arguments;
}

} // namespace

void TChromiumFlags::Append(const char *flag) {
  if (qEnvironmentVariableIsSet(Variable)) {
    const QByteArray flags = qgetenv(Variable);
    if (!flags.split(' ').contains(flag))
      qputenv(Variable, flags + ' ' + flag);
    return;
  }
  const bool marked = MarkPosition() >= 0;
  std::vector<char *> &arguments = OwnArguments();
  if (!marked)
    arguments.insert(arguments.end() - 1, const_cast<char *>(Mark));
  arguments.insert(arguments.end() - 1, const_cast<char *>(flag));
  Adopt(arguments);
}

QList<QByteArray> TChromiumFlags::Remove(QByteArrayView namePrefix) {
  QList<QByteArray> removed;
  if (qEnvironmentVariableIsSet(Variable)) {
    const QByteArray flags = qgetenv(Variable);
    const QByteArray kept = SwitchFilter::Remove(flags, namePrefix, removed);
    // Left set even when empty: unset, it would hand the runtime the command line instead.
    if (kept != flags)
      qputenv(Variable, kept);
  }
  const qsizetype mark = MarkPosition();
  const qsizetype first = mark < 0 ? FArgc : mark + 1;
  const QList<QByteArray> runtimeArguments(FArgv + first, FArgv + FArgc);
  const QList<qsizetype> found = SwitchFilter::Find(runtimeArguments, namePrefix);
  if (found.isEmpty())
    return removed;
  std::vector<char *> &arguments = OwnArguments();
  for (auto it = found.crbegin(); it != found.crend(); ++it)
    arguments.erase(arguments.begin() + first + *it);
  Adopt(arguments);
  for (qsizetype position : found)
    removed.append(runtimeArguments[position].trimmed());
  return removed;
}

qsizetype TChromiumFlags::MarkPosition() const {
  char **const end = FArgv + FArgc;
  char **const mark = std::find_if(
      FArgv, end, [](const char *argument) { return std::strcmp(argument, Mark) == 0; });
  return mark == end ? -1 : mark - FArgv;
}

std::vector<char *> &TChromiumFlags::OwnArguments() {
  std::vector<char *> &arguments = Arguments();
  if (FArgv != arguments.data())
    arguments.assign(FArgv, FArgv + FArgc + 1); // with argv's closing null
  return arguments;
}

void TChromiumFlags::Adopt(std::vector<char *> &arguments) {
  FArgc = static_cast<int>(arguments.size()) - 1;
  FArgv = arguments.data();
}
