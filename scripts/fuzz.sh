#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the DevTools gateway's parsers and their fuzz targets alone (clang++, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer) into build-fuzz/, and runs each target for its
# fixed number of inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
compiler=$(command -v clang++-14 || command -v clang++)
cmake -S . -B build-fuzz -DQUILLMERE_FUZZ=ON -DCMAKE_CXX_COMPILER="$compiler" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j"$(nproc)"
cd build-fuzz
ctest --output-on-failure
