// SPDX-License-Identifier: MIT
#include "window/programpages/programpage.h"

QString ProgramPage(const QString &heading, const QString &address, const QStringList &paragraphs,
                    const QString &addressIntro) {
  QString body;
  if (!addressIntro.isEmpty())
    body += QStringLiteral("<p>%1</p>").arg(addressIntro.toHtmlEscaped());
  body += QStringLiteral("<p class=\"address\">%1</p>").arg(address.toHtmlEscaped());
  for (const QString &paragraph : paragraphs)
    body += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
  // In English, and one main part, heading first: a screen reader reads it in this order.
  return QStringLiteral("<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
                        "<title>%1</title>"
                        "<style>body{font-family:sans-serif;margin:2em;color:#333}"
                        "p.address{font-family:monospace;word-break:break-all}</style></head>"
                        "<body><main><h1>%1</h1>%2</main></body></html>")
      .arg(heading.toHtmlEscaped(), body);
}

QString AsSentence(const QString &clause) {
  return clause.left(1).toUpper() + clause.mid(1) + u'.';
}
