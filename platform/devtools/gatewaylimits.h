// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// What the DevTools gateway allows one client, so that no client can take the window's process
// down with it: the gateway runs inside it, and so does the runtime's server behind it. A client
// that goes past a limit is closed; the others and the runtime go on.
namespace GatewayLimits {

// A request head must come whole within this time of the connection, or of its first byte on a
// connection kept open for further requests.
constexpr int HeadMs = 5000;
// The size of a request head, and of a request body (the DevTools HTTP endpoints take none).
constexpr qsizetype HeadBytes = 16 * 1024;
constexpr qint64 BodyBytes = 1024 * 1024;
// Connections at once: past this, the one that has been quiet the longest is closed.
constexpr int Connections = 64;
// How far a client may fall behind in reading what the gateway sends it.
constexpr qint64 UnsentBytes = 8 * 1024 * 1024;
// A message on the browser's socket, in one or many frames: the runtime's own server takes no more.
constexpr qint64 MessageBytes = 100 * 1024 * 1024;
// What is read from a socket at once.
constexpr qint64 ReadBufferBytes = 1024 * 1024;

} // namespace GatewayLimits
