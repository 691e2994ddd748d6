// SPDX-License-Identifier: MIT
#include "window/programpages/textview.h"

namespace {

const QString ViewSuffix = QStringLiteral("</pre></body></html>");

} // namespace

QString TextViewPage(const QString &prefix, const QString &text) {
  QString escaped = text;
  // The ampersand goes first, so that the entities made next stay as they are.
  escaped.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
  escaped.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
  escaped.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
  return prefix + escaped + ViewSuffix;
}
