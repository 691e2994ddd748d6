#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures this checkout's build against another revision's (default: the commit before HEAD),
# side by side in one run: start-up and a listing of 10,000 files. The other revision builds in
# build-baseline/ from a temporary work tree. Debian's own python3 runs it, with python3-websocket.
set -euo pipefail
cd "$(dirname "$0")/.."
revision=${1:-HEAD~1}
scripts/install-deps.sh
dpkg-query -W -f='${Status}' python3-websocket 2>/dev/null | grep -q 'install ok installed' || {
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get install -y -q --no-install-recommends python3-websocket
}
scripts/build.sh --target quillmere
tree=$(mktemp -d)
trap 'git worktree remove --force "$tree"' EXIT
git worktree add --detach "$tree" "$revision"
cmake -S "$tree" -B build-baseline -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-baseline -j"$(nproc)" --target quillmere
xvfb-run -a -s "-screen 0 1280x1024x24" \
  /usr/bin/python3 bench/builds_compared.py build/quillmere build-baseline/quillmere --runs 7
