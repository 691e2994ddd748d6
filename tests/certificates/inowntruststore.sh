#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test in a mount namespace of its own, where the system's trust store and p11-kit's module
# registrations are folders of the test's: the test installs its authority the way an
# administrator does (a file in /usr/local/share/ca-certificates, then update-ca-certificates) and
# registers its token module, and the machine's own store and registrations stay as they are.
# p11-kit's trust module stays registered as the system registers it.
set -eu
if [ "$(id -u)" -eq 0 ]; then
  namespace="unshare --mount --propagation private"
else
  namespace="unshare --mount --propagation private --map-root-user"
fi
exec $namespace -- /bin/sh -eu -c '
  scratch=$(mktemp -d)
  cp /etc/ca-certificates.conf "$scratch/"
  mount --bind "$scratch/ca-certificates.conf" /etc/ca-certificates.conf
  trust=/usr/share/p11-kit/modules/p11-kit-trust.module
  if [ -e $trust ]; then cp $trust "$scratch/"; fi
  # No update hooks: they would write to stores outside these folders.
  for folder in /usr/local/share/ca-certificates /etc/ssl/certs /etc/ca-certificates/update.d \
                /usr/share/p11-kit/modules; do
    mount -t tmpfs tmpfs "$folder"
  done
  if [ -e "$scratch/p11-kit-trust.module" ]; then cp "$scratch/p11-kit-trust.module" $trust; fi
  export QUILLMERE_TEST_OWN_TRUST_STORE=1
  status=0
  "$@" || status=$?
  rm -rf "$scratch"
  exit $status' sh "$@"
