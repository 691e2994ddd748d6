// SPDX-License-Identifier: MIT
// What a client sends on a connection to the DevTools port, in pieces of the sizes it chooses:
// the head parser and the stream of requests that the tunnel forwards.
#include "platform/devtools/gatewaylimits.h"
#include "platform/devtools/httprequesthead.h"
#include "platform/devtools/httprequeststream.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1)
    return 0;
  const QByteArrayView input(reinterpret_cast<const char *>(data) + 1,
                             static_cast<qsizetype>(size - 1));
  if (const std::optional<THttpRequestHead> head = THttpRequestHead::Parse(input)) {
    (void)head->IsWebSocketUpgrade();
    (void)head->BodyLength();
    (void)head->Field("Host");
  }
  (void)THttpRequestHead::Length(input, GatewayLimits::HeadBytes);

  // Small limits, so that short inputs reach them too.
  THttpRequestStream stream(64 + data[0] % 64, data[0] % 32);
  const qsizetype piece = 1 + data[0] % 7;
  qsizetype forwarded = 0;
  for (qsizetype at = 0; at < input.size(); at += piece) {
    const bool refused = stream.Refusal() != 0;
    const QByteArray out = stream.Take(input.sliced(at, std::min(piece, input.size() - at)));
    forwarded += out.size();
    // Nothing goes on after a refusal, and nothing is made up.
    if ((refused && !out.isEmpty()) || forwarded > at + piece)
      std::abort();
  }
  const int refusal = stream.Refusal();
  if (refusal != 0 && refusal != 400 && refusal != 413 && refusal != 431 && refusal != 501)
    std::abort();
  return 0;
}
