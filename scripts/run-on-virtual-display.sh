#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs Quillmere on the current (virtual) display, saves a screenshot once the first page has
# loaded, and keeps running until interrupted.
set -euo pipefail
state=$1 host=$2
cd "$(dirname "$0")/.."
build/quillmere &
program=$!
trap 'kill $program 2>/dev/null || true' INT TERM EXIT

if [ "$host" = "service.quillmere.example" ]; then
  # The stand-in login page reports its load event.
  while [ ! -e "$state/ready" ] && kill -0 $program 2>/dev/null; do sleep 0.2; done
elif grep -q '^QUILLMERE_REMOTE_DEBUGGING:BOOL=OFF' build/CMakeCache.txt; then
  # A real service and no DevTools endpoint to ask: give its page time to load.
  sleep 10
else
  # A real service: wait until its page is listed by the DevTools endpoint, then let it settle.
  until python3 -c 'import sys, urllib.request; sys.exit(sys.argv[1] not in urllib.request.urlopen("http://127.0.0.1:9000/json/list").read().decode())' "$host" 2>/dev/null; do
    kill -0 $program 2>/dev/null || exit 1
    sleep 0.5
  done
  sleep 3
fi
sleep 0.5 # one more frame on screen
screenshot="$PWD/build/quillmere-screenshot.png"
import -window root "$screenshot"
echo "Screenshot of the window: $screenshot"
echo "Quillmere is running; press Ctrl+C to stop."
wait $program
