// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <vector>

// The runtime's own switches. It takes them from QTWEBENGINE_CHROMIUM_FLAGS when that is set (it
// belongs to the user: add to it, never drop from it), else from the application's command line
// after "--webEngineArgs".
class TChromiumFlags {
public:
  TChromiumFlags(int &argc, char **&argv) : FArgc(argc), FArgv(argv) {}

  void Append(const char *flag);
  // Takes the switches whose name begins with namePrefix out of both places, and answers them as
  // the runtime would have read them: the one exception to never dropping the user's flags.
  QList<QByteArray> Remove(QByteArrayView namePrefix);

private:
  // The position of "--webEngineArgs" in argv, -1 without it.
  qsizetype MarkPosition() const;
  // argv, copied once into storage of the program's own that can grow and shrink.
  std::vector<char *> &OwnArguments();
  void Adopt(std::vector<char *> &arguments);

  int &FArgc;
  char **&FArgv;
};
