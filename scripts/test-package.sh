#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# CI: builds the Debian package, installs it, checks that the installed /usr/bin/quillmere lists
# the functions it takes over from the certificate library in its dynamic symbol table (see
# platform/certificates/librarytakeover.h; the program checks at start that the process binds them
# there), runs it (scripts/test-installed-package.sh: the stand-in service's login page with an
# HTTPS page, a home folder that stays empty, no listening port), and removes the package again.
# Arguments are build settings, passed to scripts/package.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/package.sh "$@"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
state=$(mktemp -d)
cleanup() {
  kill $(jobs -p) 2>/dev/null || true
  DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -q quillmere >/dev/null 2>&1 || true
  rm -rf "$state"
}
trap cleanup EXIT
(cd build-package && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q ./quillmere_*.deb)

symbols=$(nm -D --defined-only /usr/bin/quillmere)
for symbol in NSS_InitReadWrite PK11_SetPasswordFunc; do
  grep -qE " T $symbol\$" <<<"$symbols" ||
    { echo "/usr/bin/quillmere does not export $symbol" >&2; exit 1; }
done
echo "The installed program exports the certificate library's functions that it takes over."

remote_debugging=$(sed -n 's/^QUILLMERE_REMOTE_DEBUGGING:BOOL=//p' build-package/CMakeCache.txt)
tests/support/ownnetworkanddisplay.sh tests/certificates/inowntruststore.sh \
  scripts/test-installed-package.sh "$state" "$remote_debugging"

DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -q quillmere
if [ -e /usr/bin/quillmere ]; then echo "/usr/bin/quillmere is left after removal" >&2; exit 1; fi
echo "The package was removed."
