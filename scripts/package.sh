#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package quillmere_<version>_<arch>.deb into build-package/. Arguments are
# build settings for CMake, for example -DQUILLMERE_SERVICE_HOST=portal.example.org; each run
# starts from the defaults, so a setting left out is not kept from an earlier run. The package is
# for people at work: it serves no DevTools unless -DQUILLMERE_REMOTE_DEBUGGING=ON is given. It
# is checked with desktop-file-validate, appstreamcli and lintian before its path is printed.
# QUILLMERE_MAINTAINER names the package's maintainer ("Name <address>"), by default the
# Quillmere maintainers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
umask 022

build=build-package
version=$(sed -n 's/^project(quillmere VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "No project version in CMakeLists.txt" >&2; exit 1; }
arch=$(dpkg --print-architecture)
maintainer=${QUILLMERE_MAINTAINER:-Quillmere maintainers <maintainers@quillmere.example>}

# ccache serves a build in another checkout too: paths relative to it, and without the folder in
# the key, which only reaches the debugging information that the package strips.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
rm -f "$build/CMakeCache.txt"
# Debian's hardening and optimisation flags, as its own packages are built.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
        -DQUILLMERE_REMOTE_DEBUGGING=OFF "${launcher[@]}" "$@"
cmake --build "$build" -j"$(nproc)"

# dpkg-shlibdeps expects the package's files in debian/<package>/, beside debian/control and
# holding DEBIAN/.
root=$PWD/$build/debian/quillmere
rm -rf "$root"
DESTDIR=$root cmake --install "$build" --strip
objcopy --remove-section=.comment --remove-section=.note "$root/usr/bin/quillmere"

commit_time=$(git log -1 --format=%ct 2>/dev/null || date +%s)
docs=$root/usr/share/doc/quillmere
mkdir -p "$docs"
# The licence from LICENSE, in Debian's machine-readable form: its text indented by one space,
# an empty line as " .".
license_text=$(sed -n '/^Permission is hereby granted/,$p' LICENSE | sed 's/^$/./; s/^/ /')
cat >"$docs/copyright" <<COPYRIGHT
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: quillmere

Files: *
Copyright: $(sed -n 's/^Copyright (c) //p' LICENSE)
License: Expat
$license_text
COPYRIGHT
cat <<CHANGELOG | gzip -9n >"$docs/changelog.gz"
quillmere ($version) unstable; urgency=medium

  * Built from the Quillmere sources.

 -- $maintainer  $(date -R -u -d "@$commit_time")
CHANGELOG

# The libraries the binary links come from dpkg-shlibdeps. The runtime also loads, at run time,
# its resources and locales, Qt's display plugins, fonts, the MIME database, and p11-kit's trust
# module (registered by p11-kit, the library in p11-kit-modules), through which it trusts the
# system's certificate authorities.
mkdir -p "$root/DEBIAN"
printf 'Source: quillmere\n\nPackage: quillmere\nArchitecture: any\n' >"$build/debian/control"
depends=$(cd "$build" && dpkg-shlibdeps -O debian/quillmere/usr/bin/quillmere |
          sed -n 's/^shlibs:Depends=//p')
depends="$depends, libqt6webengine6-data, qt6-qpa-plugins, fontconfig, fonts-dejavu-core | fonts-liberation, shared-mime-info, p11-kit, p11-kit-modules"

cat >"$root/DEBIAN/control" <<CONTROL
Package: quillmere
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $(du -sk --exclude=DEBIAN "$root" | cut -f1)
Depends: $depends
Section: web
Priority: optional
Description: dedicated browser window for one web service
 Quillmere opens the login page of one web service in a window of its own
 and keeps you there, with back, forward, home and reload, the page's status
 texts and download progress. Its browser profile lives in memory, so nothing
 survives a run. Developer commands include a DevTools pane, source and text
 views, zoom, printing and a test script.
CONTROL

(cd "$root" && find usr -type f -exec md5sum {} + | sort -k2) >"$root/DEBIAN/md5sums"
package=$build/quillmere_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$root" "$package"

desktop-file-validate "$root/usr/share/applications/quillmere.desktop"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
lintian --fail-on error "$package"
echo "Package: $PWD/$package"
