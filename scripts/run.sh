#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs Quillmere. While the service host is the built-in
# placeholder, a local stand-in serves its login page. Without a display, Quillmere runs on a
# virtual one and a screenshot is saved once the first page has loaded.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The program alone: the tests are built by scripts/test.sh.
scripts/build.sh --target quillmere

state=$(mktemp -d)
cleanup() { kill $(jobs -p) 2>/dev/null || true; }
trap cleanup EXIT
host=$(sed -n 's/^QUILLMERE_SERVICE_HOST:STRING=//p' build/CMakeCache.txt)
if [ "$host" = "service.quillmere.example" ]; then
  python3 scripts/demo-service.py "$state" &
  while [ ! -s "$state/port" ]; do sleep 0.1; done
  rules="--host-resolver-rules=\"MAP $host 127.0.0.1:$(cat "$state/port")\""
  export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:+$QTWEBENGINE_CHROMIUM_FLAGS }$rules"
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  build/quillmere
else
  xvfb-run -a -s "-screen 0 1280x800x24" scripts/run-on-virtual-display.sh "$state" "$host"
fi
