// SPDX-License-Identifier: MIT
#include "tests/certificates/commands.h"

#include <QFile>
#include <QProcess>

namespace Commands {

// Waits up to two minutes. A program that cannot be started, runs longer, crashes or exits with a
// code other than 0 counts as failed. Output and errors share one channel, so the warning shows
// them together.
bool Run(const QString &program, const QStringList &arguments, const QString &folder,
         const QProcessEnvironment &environment) {
  QProcess tool;
  tool.setWorkingDirectory(folder);
  tool.setProcessEnvironment(environment);
  tool.setProcessChannelMode(QProcess::MergedChannels);
  tool.start(program, arguments);
  if (tool.waitForFinished(120000) && tool.exitStatus() == QProcess::NormalExit &&
      tool.exitCode() == 0)
    return true;
  qWarning("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(u' ')),
           tool.readAll().constData());
  return false;
}

bool WriteFile(const QString &path, const QByteArray &content) {
  QFile file(path);
  // A short write counts as a failure too. An existing file is replaced.
  if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size())
    return true;
  qWarning("Cannot write %s", qPrintable(path));
  return false;
}

} // namespace Commands
