// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The tools and files that the certificate tests set their parts up with.
namespace Commands {

// Runs program to its end; false, with a warning that shows what it said, when it failed.
bool Run(const QString &program, const QStringList &arguments);
// False, with a warning, when the file could not be written.
bool WriteFile(const QString &path, const QByteArray &content);

} // namespace Commands
