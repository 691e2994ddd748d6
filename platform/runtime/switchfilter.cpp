// SPDX-License-Identifier: MIT
#include "platform/runtime/switchfilter.h"

namespace {

// One argument of QTWEBENGINE_CHROMIUM_FLAGS: where it stands and what the runtime makes of it.
struct TFlag {
  qsizetype Begin = 0;
  qsizetype End = 0;
  QByteArray Value;
};

// Splits as the runtime does: at spaces outside double quotes, the quotes themselves dropped.
QList<TFlag> Split(const QByteArray &flags) {
  QList<TFlag> split;
  enum { Between, Unquoted, Quoted } state = Between;
  TFlag flag;
  for (qsizetype i = 0; i < flags.size(); ++i) {
    const char c = flags[i];
    if (state == Between) {
      if (c == ' ')
        continue;
      flag = TFlag{i, i, {}};
      state = Unquoted;
    }
    if (c == '"') {
      state = state == Quoted ? Unquoted : Quoted;
    } else if (c == ' ' && state == Unquoted) {
      flag.End = i;
      split.append(flag);
      state = Between;
    } else {
      flag.Value += c;
    }
  }
  // The runtime keeps a last argument only when something is left of it.
  if (state != Between && !flag.Value.isEmpty()) {
    flag.End = flags.size();
    split.append(flag);
  }
  return split;
}

bool IsSwitchNamed(const QByteArray &argument, QByteArrayView namePrefix) {
  const QByteArray trimmed = argument.trimmed();
  const qsizetype dashes = trimmed.startsWith("--") ? 2 : trimmed.startsWith('-') ? 1 : 0;
  return dashes > 0 && trimmed.size() > dashes &&
         QByteArrayView(trimmed).sliced(dashes).startsWith(namePrefix);
}

} // namespace

namespace SwitchFilter {

QList<qsizetype> Find(const QList<QByteArray> &arguments, QByteArrayView namePrefix) {
  QList<qsizetype> found;
  for (qsizetype i = 0; i < arguments.size() && arguments[i].trimmed() != "--"; ++i) {
    if (IsSwitchNamed(arguments[i], namePrefix))
      found.append(i);
  }
  return found;
}

QByteArray Remove(const QByteArray &flags, QByteArrayView namePrefix, QList<QByteArray> &removed) {
  const QList<TFlag> split = Split(flags);
  QList<QByteArray> values;
  for (const TFlag &flag : split)
    values.append(flag.Value);
  const QList<qsizetype> found = Find(values, namePrefix);
  QByteArray kept = flags;
  // From the end, so that the positions before stay valid; each takes its separating spaces along.
  for (auto it = found.crbegin(); it != found.crend(); ++it) {
    qsizetype from = split[*it].Begin;
    qsizetype to = split[*it].End;
    while (to < kept.size() && kept[to] == ' ')
      ++to;
    if (to == kept.size()) {
      while (from > 0 && kept[from - 1] == ' ')
        --from;
    }
    kept.remove(from, to - from);
  }
  for (qsizetype position : found)
    removed.append(values[position].trimmed());
  return kept;
}

} // namespace SwitchFilter
