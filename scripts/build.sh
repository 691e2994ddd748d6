#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds Quillmere (warnings are errors): into build/, or into the directory given
# as the first argument with -B. Further arguments are build settings, and --target lists.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
if [ "${1:-}" = "-B" ]; then
  dir=$2
  shift 2
fi
settings=()
while [ $# -gt 0 ] && [ "$1" != "--target" ]; do
  settings+=("$1")
  shift
done
# A second configuration compiles mostly the same sources: ccache serves them from the first, and
# a build in another checkout from this one. Paths are relative to the checkout, and the build
# folder stays out of the key: debugging information may then name the folder of the build that
# compiled a file first.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -DQUILLMERE_WARNINGS_AS_ERRORS=ON "${launcher[@]}" "${settings[@]}"
cmake --build "$dir" -j"$(nproc)" "$@"
