// SPDX-License-Identifier: MIT
#pragma once

#include "processmemory.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QProcess;
class QTemporaryDir;
class TestHttpServer;

// One run of Debian's Chromium, headless, with a fresh profile.
struct TChromiumRun {
  bool answered = false; // the result came before the time limit
  double seconds = 0;    // from the start of the process to the result, start-up included
  TTreePss memory;       // the process tree when the result came
  QByteArray result;     // the dumped document, or the target the page requested
};

bool ChromiumInstalled();

// Starts Debian's Chromium headless in profile, with arguments after the common ones.
void StartChromium(QProcess &process, const QTemporaryDir &profile, const QStringList &arguments);

// Opens url and waits for the document Chromium dumps once the page has loaded.
TChromiumRun ChromiumDumpDom(const QString &url, int timeoutMs);

// Opens url and waits until the page requests anything from server.
TChromiumRun ChromiumUntilRequest(const QString &url, TestHttpServer &server, int timeoutMs);
