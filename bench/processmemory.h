// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

// Proportional set size of a process and all its descendants: pages shared between them (the
// runtime's libraries) are counted once in total, not once per process.
struct TTreePss {
  double totalMiB = 0;
  double rootMiB = 0; // the process itself, the browser process of a browser
  int processes = 0;

  QString Text() const;
};

TTreePss TreePss(qint64 root);

// Resident memory in MiB of this process alone; cheap enough to sample every few milliseconds.
double OwnRssMiB();
