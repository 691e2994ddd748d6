#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test under a virtual display: first the default
# build's, then those of a build with the deployment settings (no DevTools port, a list of allowed
# hosts, a list of hosts that get the person's Kerberos ticket), which builds only the program and
# the tests that need those settings.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
(cd build && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure "$@")
scripts/build.sh -B build-deployment -DQUILLMERE_REMOTE_DEBUGGING=OFF \
  "-DQUILLMERE_ALLOWED_HOSTS=.example.org;trusted.test" \
  "-DQUILLMERE_NEGOTIATE_HOSTS=.sso.example.org;intranet.example.org" \
  --target quillmere deployment_tests
cd build-deployment
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -L deployment
