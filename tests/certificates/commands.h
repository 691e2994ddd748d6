// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The tools and files that the certificate tests set their parts up with.
namespace Commands {

// Runs program to its end, in folder if given; false, with a warning that shows what it said, when
// it failed.
bool Run(const QString &program, const QStringList &arguments, const QString &folder = {},
         const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
// False, with a warning, when the file could not be written.
bool WriteFile(const QString &path, const QByteArray &content);

} // namespace Commands
