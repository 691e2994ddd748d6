// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// Who serves the runtime's DevTools on the remote-debugging port (loopback only).
enum class TRemoteDebugging {
  Off,          // this build, or these settings, serve no DevTools
  Own,          // this program's runtime listens on the port
  OtherProgram, // another program had the port first; it never serves this program's pages
};

namespace RemoteDebugging {

// Before the runtime starts: decides whether it listens on port (0: never). When something else
// already listens there, the runtime does not try, and one line on standard error says so.
// Answers whether the runtime is to listen.
bool Configure(int port);

// The state now. A program that grabbed the port between Configure and the runtime's own bind
// counts as another program, so the answer holds for the program's lifetime from its first Own.
TRemoteDebugging State();

// The server as "127.0.0.1:port".
QByteArray Server();

} // namespace RemoteDebugging
