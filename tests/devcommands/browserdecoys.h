// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A directory of stand-ins for browsers, put first and alone on PATH while the object lives.
// A stand-in keeps running once started, so that a start is visible the moment the program's
// start call returns, not only once the stand-in has had time to leave a trace.
class TBrowserDecoys {
public:
  // Every name a program might start for "Debug in Chrome": the Chrome and Chromium commands,
  // the bare Windows name, and the desktop's URL openers.
  static QStringList AllNames();

  explicit TBrowserDecoys(const QStringList &names = AllNames());
  ~TBrowserDecoys();

  QString Path() const { return FDirectory.path(); }
  // The command lines of the stand-ins that run now.
  QStringList Running() const;

private:
  QTemporaryDir FDirectory;
  QByteArray FSavedPath;
};
