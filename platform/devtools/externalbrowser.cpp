// SPDX-License-Identifier: MIT
#include "platform/devtools/externalbrowser.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace ExternalBrowser {

// Tries the names in order and stops at the first that resolves, so an installed Chrome is
// preferred to Chromium.
QString FindChrome() {
  const QStringList commands = {QStringLiteral("google-chrome"),
                                QStringLiteral("google-chrome-stable"), QStringLiteral("chromium"),
                                QStringLiteral("chromium-browser")};
  for (const QString &command : commands) {
    const QString path = QStandardPaths::findExecutable(command);
    if (!path.isEmpty())
      return path;
  }
  return QString();
}

// The argument travels as a list element, so spaces in it do not split it. For "/usr/bin/chromium"
// the working directory is "/usr/bin".
void Start(const QString &program, const QString &argument) {
  QProcess::startDetached(program, {argument}, QFileInfo(program).absolutePath());
}

} // namespace ExternalBrowser
