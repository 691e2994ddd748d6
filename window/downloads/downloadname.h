// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The name a download is proposed under: the server's suggestion reduced to a bare file name, so
// that it can never point outside the directory it is joined to.
QString BareFileName(const QString &suggestedName);
