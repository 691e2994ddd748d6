// SPDX-License-Identifier: MIT
#pragma once

#include "localscheme/fileinfo.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Every entry of the directory but ".", and ".." only below the root. A directory that cannot
// be read gives no entries.
std::vector<TFileInfo> ReadDirectory(const QByteArray &directory);

// Appends the listing page of directory, shown under the name location, in UTF-8: the template,
// then one script line that starts the page and one per entry, sorted.
void WriteListing(QByteArray &page, const QString &location, const QByteArray &directory);
