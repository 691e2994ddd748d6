#!/usr/bin/env bash
# Configures and builds Quillmere into build/ (warnings are errors).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DQUILLMERE_WARNINGS_AS_ERRORS=ON "$@"
cmake --build build -j"$(nproc)"
