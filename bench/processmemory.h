#pragma once

#include <QtGlobal>

// Proportional set size in MiB of a process and all its descendants: pages shared between them
// (the runtime's libraries) are counted once in total, not once per process.
double TreePssMiB(qint64 root);

// Resident memory in MiB of this process alone; cheap enough to sample every few milliseconds.
double OwnRssMiB();
