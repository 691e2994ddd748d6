#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the DevTools gateway's parsers and their fuzz targets alone (clang++, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer) into the folder given (build-fuzz/ when none
# is), and runs each target for its fixed number of inputs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(realpath -m "${1:-$here/build-fuzz}")
cd "$here"
compiler=$(command -v clang++-14 || command -v clang++)
# As scripts/build.sh does: ccache serves the sanitized objects from an earlier run, in this
# checkout or another.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -DQUILLMERE_FUZZ=ON -DCMAKE_CXX_COMPILER="$compiler" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
cmake --build "$build_dir" -j"$(nproc)"
cd "$build_dir"
ctest --output-on-failure
