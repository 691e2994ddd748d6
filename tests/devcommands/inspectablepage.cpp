// SPDX-License-Identifier: MIT
#include "tests/devcommands/inspectablepage.h"

// Registers two routes on the test server: a page whose inline script ends in a sourceMappingURL
// comment, and a valid but empty source map under the path which that comment names. Inspected
// reads the server's request count for the second route, so both functions must be given the same
// path.
void RouteInspectablePage(TestHttpServer &server, const QByteArray &path,
                          const QByteArray &script) {
  const QByteArray map = path + ".map";
  server.Route(path, TestHttpServer::Response{200,
                                              "text/html",
                                              "<title>inspected</title><script>" + script +
                                                  "\n//# sourceMappingURL=" + map +
                                                  "\n</script><p>inspected</p>",
                                              {}});
  server.Route(map,
               TestHttpServer::Response{
                   200, "application/json", R"({"version":3,"sources":[],"mappings":""})", {}});
}

bool Inspected(const TestHttpServer &server, const QByteArray &path) {
  return server.RequestCount(path + ".map") > 0;
}
