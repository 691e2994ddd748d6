// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The MIME type of a file by its name's extension alone; "application/pdf" for ".pdf" and
// "application/octet-stream" for anything else the MIME database does not know.
QString FileMimeType(const QString &fileName);
