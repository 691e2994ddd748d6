#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test in a network namespace of its own, where only loopback is up, on a virtual display
# of its own. Tests then run side by side: each has its own 127.0.0.1:9000 and its own servers'
# ports, and its own pointer, keyboard focus and screen.
set -eu
if [ "${QUILLMERE_OWN_NETWORK:-}" != 1 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    exec unshare --net env QUILLMERE_OWN_NETWORK=1 "$0" "$@"
  fi
  exec unshare --net --map-root-user env QUILLMERE_OWN_NETWORK=1 "$0" "$@"
fi
ip link set lo up

scratch=$(mktemp -d)
# The server picks a free display number itself and writes it once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
stop_server() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$scratch"
}
trap stop_server EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
until [ -s "$scratch/display" ]; do
  if ! kill -0 "$server" 2>/dev/null; then
    echo "The virtual display did not start:" >&2
    cat "$scratch/xvfb.log" >&2
    exit 1
  fi
  sleep 0.05
done
DISPLAY=:$(cat "$scratch/display")
export DISPLAY
status=0
"$@" || status=$?
exit $status
