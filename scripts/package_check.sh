#!/usr/bin/env bash
# Installs the package built by scripts/package.sh with apt-get as a user would, checks what it installed, and
# removes it again: nothing of the package may stay behind, and a user's data directory is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(ls dist/tickora_*.deb | tail -n 1)
fail() {
    echo "package check: $*" >&2
    exit 1
}
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive
source scripts/apt_install.sh
apt_install desktop-file-utils appstream

data=$(mktemp -d)
# A failed check still removes the package, so that the machine is left as it was.
trap 'rm -rf "$data"; dpkg -s tickora >/dev/null 2>&1 && $sudo_cmd apt-get remove -y tickora >/dev/null' EXIT

$sudo_cmd apt-get install -y "./$deb" >/dev/null || fail "apt-get install ./$deb failed"
files=$(dpkg -L tickora)
version=$(tickorax --version) || fail "tickorax --version failed"
grep -q "^TICKORA 2.0" <<<"$version" || fail "tickorax --version says: $version"
for tool in tickorax tickora-setup tickora-setup-config; do
    [ "$(command -v "$tool")" = "/usr/bin/$tool" ] || fail "$tool is not on PATH as /usr/bin/$tool"
    man -w "$tool" >/dev/null 2>&1 || fail "no manual page for $tool"
done
desktop-file-validate /usr/share/applications/tickora.desktop || fail "desktop-file-validate refuses the entry"
grep -qx "Exec=/usr/bin/tickorax" /usr/share/applications/tickora.desktop || fail "the entry does not start /usr/bin/tickorax"
grep -qx "Categories=Office;Finance;" /usr/share/applications/tickora.desktop || fail "the entry is not under Office"
appstreamcli validate --no-net /usr/share/metainfo/org.example.tickora.metainfo.xml || fail "appstreamcli refuses the metainfo"
[ -f /usr/share/tickora/tickorax.html ] || fail "no help file in /usr/share/tickora"
[ -f /usr/share/doc/tickora/copyright ] || fail "no copyright file"
[ -f /usr/share/icons/hicolor/scalable/apps/tickora.svg ] || fail "no scalable icon"

# The installed program, started as a user starts it (its data in the user's data directory), opens its help
# from the installed place.
printf 'type 104 Tickora-1\nclick 1\nmenu 5150\n' >"$data/script.txt"
out=$(env -u TICKORA_HOME HOME="$data/home" XDG_DATA_HOME="$data/home/.local/share" QT_QPA_PLATFORM=offscreen \
    tickorax --script "$data/script.txt") || fail "the installed program failed: $out"
user_files=$(cd "$data/home/.local/share/tickora" && find . -type f | sort)
[ -n "$user_files" ] || fail "the program kept no data in the user's data directory"
grep -qxF 'launch "xdg-open" "file:///usr/share/tickora/tickorax.html#topic-002"' <<<"$out" ||
    fail "the installed program did not open its installed help: $out"

$sudo_cmd apt-get remove -y tickora >/dev/null || fail "apt-get remove tickora failed"
dpkg -s tickora >/dev/null 2>&1 && fail "tickora is still installed"
while IFS= read -r path; do
    [ -f "$path" ] && fail "$path stayed behind"
done <<<"$files"
[ "$(cd "$data/home/.local/share/tickora" && find . -type f | sort)" = "$user_files" ] ||
    fail "removing the package changed the user's data directory"
echo "package check: $deb installs, runs and removes cleanly"
