// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The parts of a URL, as the runtime splits it.
struct TUrlParts {
  QString spec;
  QString scheme;
  QString username;
  QString password;
  QString host;
  QString port;
  QString path;
  QString query;
};

// Splits url into parts (spec stays untouched); false when url is not an absolute URL.
bool ParseUrl(const QString &url, TUrlParts &parts);

// Composes a URL from spec when it is set, else from the other parts; empty when that fails.
QString CreateUrl(const TUrlParts &parts);
