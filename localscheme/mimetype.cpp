// SPDX-License-Identifier: MIT
#include "localscheme/mimetype.h"

#include <QMimeDatabase>

QString FileMimeType(const QString &fileName) {
  // Only the extension counts, not the whole name ("README") nor the contents.
  const qsizetype dot = fileName.lastIndexOf(u'.');
  const QString extension = dot < 0 ? QString() : fileName.mid(dot);
  const QMimeType type = extension.isEmpty()
                             ? QMimeType()
                             : QMimeDatabase().mimeTypeForFile(QStringLiteral("name") + extension,
                                                               QMimeDatabase::MatchExtension);
  if (type.isValid() && !type.isDefault())
    return type.name();
  if (extension.compare(QLatin1String(".pdf"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("application/pdf");
  return QStringLiteral("application/octet-stream");
}
