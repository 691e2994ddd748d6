// SPDX-License-Identifier: MIT
#pragma once

#include "tests/support/httpserver.h"

// Serves at path a page that tells the server when a DevTools front end attaches to it: its
// script (script, then a comment) names a source map at path + ".map", which a front end asks for
// as it attaches.
void RouteInspectablePage(TestHttpServer &server, const QByteArray &path,
                          const QByteArray &script = "var inspected = 1;");

// Whether a front end has asked for the source map of the page at path.
bool Inspected(const TestHttpServer &server, const QByteArray &path);
