// SPDX-License-Identifier: MIT
#include "localscheme/jsstring.h"

QString EscapeJsString(const QString &text) {
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    if (unit == 0)
      break;
    if (unit == u'"' || unit == u'\\') {
      escaped += u'\\';
      escaped += c;
    } else if (unit < 0x20 || unit == 0x7F || unit == u'<' || unit >= 0x100) {
      escaped +=
          QStringLiteral("\\u") + QString::number(unit, 16).rightJustified(4, u'0').toUpper();
    } else {
      escaped += c;
    }
  }
  return escaped;
}
