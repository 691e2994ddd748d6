// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// Who serves the runtime's DevTools on the remote-debugging port (loopback only).
enum class TRemoteDebugging {
  Off,          // this build, or these settings, serve no DevTools
  Own,          // this program serves its runtime's DevTools on the port
  OtherProgram, // another program had the port first; it never serves this program's pages
};

// The port belongs to the program's DevTools gateway, which passes the runtime's DevTools through
// and adds what the runtime lacks; the runtime itself listens on a private loopback port.
namespace RemoteDebugging {

// Before the runtime starts: takes port (0: never) when it is free and picks the runtime's private
// port. When something else already listens there, nothing listens, and one line on standard
// error says so. Answers whether the runtime is to listen, on EngineServer().
bool Configure(int port);

// The state now. A program that grabbed the runtime's private port between Configure and the
// runtime's own bind counts as another program, so the answer holds for the program's lifetime
// from its first Own.
TRemoteDebugging State();

// The server as "127.0.0.1:port".
QByteArray Server();

// The runtime's own server, "127.0.0.1:port", for the runtime's setting.
QByteArray EngineServer();

// Once the application object exists: the gateway starts serving the port taken by Configure.
void StartGateway();

} // namespace RemoteDebugging
