#!/usr/bin/env bash
# Builds the Debian package dist/tickora_<version>_<arch>.deb (installing its build dependencies with apt-get
# where they are missing) and checks it with lintian, which must report no error.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/apt_install.sh
apt_install debhelper dpkg-dev lintian cmake ninja-build g++ qt6-base-dev libssl-dev

# The package is built from a copy of the tree in build-deb/, so that the build leaves nothing behind in the
# tree or beside it.
work=build-deb
version=$(dpkg-parsechangelog -S Version)
rm -rf "$work"
mkdir -p "$work/tickora-$version"
tar --exclude=./.git --exclude='./build*' --exclude=./dist -cf - . | tar -xf - -C "$work/tickora-$version"
(cd "$work/tickora-$version" && dpkg-buildpackage -b -us -uc -j"$(nproc)" >../build.log 2>&1) || {
    tail -n 60 "$work/build.log" >&2
    echo "package: dpkg-buildpackage failed" >&2
    exit 1
}
mkdir -p dist
deb=dist/tickora_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
cp "$work/$(basename "$deb")" "$deb"
lintian --fail-on error --display-info "$deb"
echo "$deb"
