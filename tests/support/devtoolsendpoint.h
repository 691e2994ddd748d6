// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// The DevTools server of whichever program holds 127.0.0.1:9000, asked as another program would
// ask it, with no proxy between.
namespace DevToolsEndpoint {

// Its answer for path ("/json/version", "/json/list"); empty when it gave none within timeout
// milliseconds.
QByteArray Ask(const QString &path, int timeout = 10000);

// Whether it answers /json/version with the browser it serves.
bool Answers(int timeout = 10000);

} // namespace DevToolsEndpoint
