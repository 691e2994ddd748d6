// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The page that shows text as it is, after prefix: every character of text reads as itself,
// markup included.
QString TextViewPage(const QString &prefix, const QString &text);
