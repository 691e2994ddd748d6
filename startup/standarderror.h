// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// Standard error of the browser process, where the runtime announces its DevTools server at the
// server's private address. From the call on, that announcement names the program's port
// instead, and the toolkit's word about the private server goes. Everything else is written as
// it comes, in its order, and nothing is held back: nothing waits, and nothing is lost when the
// process dies.
namespace StandardError {

// server, engineServer: "127.0.0.1:port". Call it before any other thread runs.
void AnnounceDevToolsAt(const QByteArray &server, const QByteArray &engineServer);

} // namespace StandardError
