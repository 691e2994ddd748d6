// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

class QWebEngineProfile;

// A scheme of the program's own. A standard scheme has a host part; pages of ordinary schemes
// cannot reach a local one, while its own pages get the rights of file pages. The runtime has no
// display isolation, so there is no such flag.
struct TCustomScheme {
  QByteArray Name;
  bool IsStandard = false;
  bool IsLocal = false;
};

// Settings the program gives the embedded runtime before it starts.
struct TRuntimeSettings {
  bool SingleProcess = false;
  int RemoteDebuggingPort = 0; // 0 leaves remote debugging off; it only ever listens on loopback
  bool LogDisabled = true;
  std::vector<TCustomScheme> CustomSchemes;
  // Hosts that get the person's Kerberos ticket when they ask for it; ".example.org" also covers
  // every host below example.org. Empty: no host does. Credentials are never delegated.
  QStringList NegotiateHosts;
};

// The embedded browser runtime of this process: its process role, settings and registrations.
namespace Runtime {

// Registers the custom schemes, then decides the process role. In a runtime sub-process it runs
// that sub-process to its end and answers false; in the browser process it applies the settings and
// answers true. Call it before the application object exists, and give the application the
// arguments it leaves: the runtime reads its own switches from them.
bool Start(int &argc, char **&argv, const TRuntimeSettings &settings);

// The one profile of the browser process: off the record, nothing of it reaches the disk.
QWebEngineProfile *Profile();

// The scheme of the pages that the program makes in memory, which the runtime registers with the
// others.
QByteArray GeneratedPagesScheme();

} // namespace Runtime
