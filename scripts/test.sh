#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test under a virtual display: first the default
# build's, then those of a build with the deployment settings (a service host of a real domain,
# whose login page is on https; no DevTools port; a list of allowed hosts, a list of hosts that get
# the person's Kerberos ticket), which builds only the program and the tests that need those
# settings.
set -euo pipefail
cd "$(dirname "$0")/.."

# Runs a command under a virtual display and answers its status. xvfb-run answers a failure to
# remove its own temporary folder in place of the command's status: that is said, not counted.
on_virtual_display() {
  local status_file status
  status_file=$(mktemp)
  xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '"$@"; echo $? >"$0"' "$status_file" "$@" ||
    echo "xvfb-run ended with status $?" >&2
  status=$(cat "$status_file")
  rm -f "$status_file"
  return "${status:-1}"
}

scripts/install-deps.sh
scripts/build.sh
# Tests that start the runtime each have a network and a display of their own, so two run at once.
(cd build && on_virtual_display ctest --output-on-failure -j2 "$@")
scripts/build.sh -B build-deployment -DQUILLMERE_SERVICE_HOST=portal.example.org \
  -DQUILLMERE_REMOTE_DEBUGGING=OFF \
  "-DQUILLMERE_ALLOWED_HOSTS=.example.org;trusted.test" \
  "-DQUILLMERE_NEGOTIATE_HOSTS=.sso.example.org;intranet.example.org" \
  --target quillmere deployment_tests
cd build-deployment
on_virtual_display ctest --output-on-failure -j2 -L deployment
