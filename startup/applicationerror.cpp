// SPDX-License-Identifier: MIT
#include "startup/applicationerror.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QString>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

QString ExecutableName() {
  const QString path = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
  return QFileInfo(path).fileName();
}

QString ReportText(const char *errorClass, const QString &message, const void *address) {
  QString text = QString::asprintf("Exception %s in module %s at %p.\n", errorClass,
                                   qUtf8Printable(ExecutableName()), address);
  text += message.trimmed();
  if (!text.endsWith(QLatin1Char('.')))
    text += QLatin1Char('.');
  return text;
}

QtMessageHandler PreviousHandler = nullptr;
std::atomic<bool> Watching = false;

void FatalMessageHandler(QtMsgType type, const QMessageLogContext &context,
                         const QString &message) {
  if (type == QtFatalMsg && Watching)
    ReportApplicationError("EStartupError", message);
  PreviousHandler(type, context, message);
}

} // namespace

void ReportApplicationError(const char *errorClass, const QString &message) {
  const QString text = ReportText(errorClass, message, __builtin_return_address(0));
  std::fprintf(stderr, "Application Error\n%s\n", qUtf8Printable(text));
  std::fflush(stderr);
  // No box while the display connection is still being made (or has failed).
  if (qobject_cast<QApplication *>(QCoreApplication::instance()) &&
      QGuiApplication::primaryScreen()) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), text);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
  }
  std::_Exit(1);
}

// The handler stays, so that handlers installed after it keep their place in the chain.
void WatchStartupFailures(bool watching) {
  if (watching && !PreviousHandler)
    PreviousHandler = qInstallMessageHandler(FatalMessageHandler);
  Watching = watching;
}
