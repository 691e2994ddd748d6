#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures this checkout's build against another revision's (default: the commit before HEAD),
# side by side in one run: start-up and a listing of 10,000 files. The other revision builds in a
# temporary work tree. Debian's own python3 runs it, with python3-websocket.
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
# Built as scripts/build.sh builds, in the tree's own build/, so that ccache serves what any
# checkout of that revision compiled before.
(cd "$tree" && export CCACHE_BASEDIR="$tree" CCACHE_NOHASHDIR=1 &&
  cmake -S . -B build -DQUILLMERE_WARNINGS_AS_ERRORS=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    >/dev/null &&
  cmake --build build -j"$(nproc)" --target quillmere)
xvfb-run -a -s "-screen 0 1280x1024x24" \
  /usr/bin/python3 bench/builds_compared.py build/quillmere "$tree/build/quillmere" --runs 7
