#!/usr/bin/env bash
# Installs the Debian packages the project needs (only those missing). desktop-file-utils checks the
# installed desktop entry and appstream its metainfo in the tests; librsvg2-bin draws the scalable icon to
# compare it with the PNGs.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev libssl-dev
          fonts-dejavu-core fonts-liberation poppler-utils xvfb xauth desktop-file-utils librsvg2-bin appstream)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
