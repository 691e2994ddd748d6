#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing (Chromium and npm included), builds, and runs the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q 'install ok installed' ||
  $sudo apt-get install -y -q --no-install-recommends chromium
# Any npm will do, Debian's or one that came with Node.js.
command -v npm >/dev/null || $sudo apt-get install -y -q --no-install-recommends npm
# The client libraries that the page-script benchmark runs, as the lock file pins them.
npm ci --prefix bench --no-audit --no-fund
scripts/build.sh
cmake --build build --target bench_hoverlatency bench_localscheme bench_pagescripts
display=(xvfb-run -a -s "-screen 0 1280x1024x24")
"${display[@]}" python3 bench/startup_memory.py build/quillmere --runs 5
"${display[@]}" /usr/bin/python3 bench/https_startup.py build/quillmere
"${display[@]}" build/bench/bench_hoverlatency
"${display[@]}" build/bench/bench_localscheme 10000 100000
"${display[@]}" build/bench/bench_pagescripts
