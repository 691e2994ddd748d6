#!/usr/bin/env bash
# Installs what is missing (Chromium included), builds, and runs the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q 'install ok installed' || {
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get install -y -q --no-install-recommends chromium
}
scripts/build.sh
cmake --build build --target bench_hoverlatency bench_localscheme
display=(xvfb-run -a -s "-screen 0 1280x1024x24")
"${display[@]}" python3 bench/startup_memory.py build/quillmere --runs 5
"${display[@]}" build/bench/bench_hoverlatency
"${display[@]}" build/bench/bench_localscheme 10000 100000
