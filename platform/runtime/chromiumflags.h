#pragma once

// The runtime's own switches. It takes them from QTWEBENGINE_CHROMIUM_FLAGS when that is set (it
// belongs to the user: add to it, never drop from it), else from the application's command line
// after "--webEngineArgs".
class TChromiumFlags {
public:
  TChromiumFlags(int &argc, char **&argv) : FArgc(argc), FArgv(argv) {}

  void Append(const char *flag);

private:
  int &FArgc;
  char **&FArgv;
};
