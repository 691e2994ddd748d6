// SPDX-License-Identifier: MIT
#include "window/downloads/downloadname.h"

#include <QRegularExpression>

QString BareFileName(const QString &suggestedName) {
  static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
  const QString name = suggestedName.section(separators, -1);
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
    return QStringLiteral("download");
  return name;
}
