// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The files of one run of a certificate test, in a temporary folder that goes with the run: the
// program's fresh home folder among them.
namespace TestRun {

// A path in the run's folder.
QString Path(const QString &name);
// Makes the empty home folder and makes it the process's home. Call it before the engine starts.
void EnterFreshHome();
// Every file and folder in the home folder now, relative to it.
QStringList HomeEntries();

} // namespace TestRun
