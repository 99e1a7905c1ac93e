#!/usr/bin/env bash
# Installs the build into a fresh prefix whose name holds a blank and an umlaut, then checks that the program
# (tickorax without Qt, the window program in libexec), the installer tools, its help file, manual pages, docs,
# the desktop entry, the metainfo and the icons are in their places, and that the installed program finds its
# help file there through the window program.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/Mein Börsenprogramm"
fail() {
    echo "install test: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed: $(cat "$work/install.log")"

[ -x "$prefix/bin/tickorax" ] || fail "the program is not in bin/"
[ -x "$prefix/libexec/tickora/tickorax-qt" ] || fail "the window program is not in libexec/tickora/"
# The jobs without a window start without the Qt libraries: tickorax links none of them.
! ldd "$prefix/bin/tickorax" | grep -qi 'libQt' || fail "tickorax loads the Qt libraries"
for tool in tickora-setup tickora-setup-config; do
    [ -x "$prefix/bin/$tool" ] || fail "the installer tool $tool is not in bin/"
done
for page in tickora-setup tickora-setup-config; do
    [ -f "$prefix/share/man/man1/$page.1" ] || fail "no manual page $page.1"
done
[ -f "$prefix/share/doc/tickora/README.md" ] && [ -f "$prefix/share/doc/tickora/configuration.md" ] ||
    fail "the documentation is not in share/doc/tickora/"
metainfo="$prefix/share/metainfo/org.example.tickora.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream metainfo in share/metainfo/"
command -v appstreamcli >/dev/null || fail "appstreamcli is missing (bash scripts/setup.sh installs it)"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" ||
    fail "appstreamcli refuses the metainfo: $(cat "$work/appstream.log")"
grep -qF '<launchable type="desktop-id">tickora.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not name the desktop entry"
cmp -s "$prefix/share/tickora/tickorax.html" "$build/src/tickorax.html" || fail "the help file is not in share/tickora/"

entry="$prefix/share/applications/tickora.desktop"
[ -f "$entry" ] || fail "no desktop entry in share/applications/"
for line in "Type=Application" "Name=TICKORA" "Categories=Office;Finance;" "Icon=tickora" \
    "Exec=\"$prefix/bin/tickorax\"" "TryExec=$prefix/bin/tickorax"; do
    grep -qxF "$line" "$entry" || fail "the desktop entry lacks the line: $line"
done
grep -q "^Comment=.*Wertpapier" "$entry" || fail "the desktop entry has no German comment"
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (bash scripts/setup.sh installs it)"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the entry"

for size in 32 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/tickora.png"
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    # PNG signature, then the width in the IHDR chunk (bytes 16 to 19, big-endian).
    [ "$(od -An -tx1 -N8 "$png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is no PNG"
    [ "$(od -An -tu1 -j16 -N4 "$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')" = "$size" ] ||
        fail "$png is not $size pixels wide"
done
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/tickora.svg" || fail "no scalable icon"

# The installed program, run on an empty program directory, opens the installed help file at the topic asked for.
mkdir "$work/daten"
printf 'type 104 Tickora-1\nclick 1\nmenu 5150\n' >"$work/script.txt"
out=$(env -u TICKORA_HOME "$prefix/bin/tickorax" --dir "$work/daten" --script "$work/script.txt") ||
    fail "the installed program failed: $out"
address="file://$(printf '%s' "$prefix" | sed 's/ /%20/g; s/ö/%C3%B6/g')/share/tickora/tickorax.html#topic-002"
grep -qxF "launch \"xdg-open\" \"$address\"" <<<"$out" || fail "the installed program did not open $address: $out"
echo "install test: passed"
