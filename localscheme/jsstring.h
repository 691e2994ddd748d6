// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Makes a text safe inside a double-quoted script string of an HTML page: quote and backslash
// get a backslash, while control characters, '<' (no text can close the script element) and
// every unit from 256 up become "\uXXXX". The text ends at its first NUL.
QString EscapeJsString(const QString &text);
