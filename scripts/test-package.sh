#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# CI: builds the Debian package, installs it, runs the installed /usr/bin/quillmere on a virtual
# display until the stand-in service's login page has loaded, and removes the package again.
# Arguments are build settings, passed to scripts/package.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/package.sh "$@"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
state=$(mktemp -d)
cleanup() {
  kill $(jobs -p) 2>/dev/null || true
  DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -q quillmere >/dev/null 2>&1 || true
  rm -rf "$state"
}
trap cleanup EXIT
(cd build-package && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q ./quillmere_*.deb)

# Whatever host the package was built for, it resolves to the stand-in here.
host=$(sed -n 's/^QUILLMERE_SERVICE_HOST:STRING=//p' build-package/CMakeCache.txt)
python3 scripts/demo-service.py "$state" &
while [ ! -s "$state/port" ]; do sleep 0.1; done
export QTWEBENGINE_CHROMIUM_FLAGS="--host-resolver-rules=\"MAP $host 127.0.0.1:$(cat "$state/port")\""

# The stand-in's login page reports its load event; the program must still be running then.
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  /usr/bin/quillmere & program=$!
  for _ in $(seq 600); do
    [ -e "$1/ready" ] && break
    kill -0 $program 2>/dev/null || { echo "quillmere ended before its page loaded" >&2; exit 1; }
    sleep 0.1
  done
  [ -e "$1/ready" ] || { echo "The login page did not load within a minute" >&2; exit 1; }
  kill -0 $program || exit 1
  kill $program
  wait $program || true' _ "$state"
echo "The installed package showed the login page."

DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -q quillmere
if [ -e /usr/bin/quillmere ]; then echo "/usr/bin/quillmere is left after removal" >&2; exit 1; fi
echo "The package was removed."
