#!/usr/bin/env bash
# Fails when the folders of src/ include each other in a circle, when the platform layer includes a folder
# above it (it builds on core/ only), when Qt appears outside src/platform/qt, or when the installer in setup/ includes anything but
# core/, platform/ and itself (and src/ includes the installer). Each folder's allowed neighbours are in
# docs/architecture.md.
set -euo pipefail
cd "$(dirname "$0")/../src"

# The folder of a source path: its first component, or platform/<sub> inside the platform layer.
folder_of() {
    case "$1" in
    platform/qt/* | platform/headless/*) echo "$1" | cut -d/ -f1-2 ;;
    *) echo "$1" | cut -d/ -f1 ;;
    esac
}

status=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

while IFS= read -r -d '' file; do
    from=$(folder_of "$file")
    while IFS= read -r included; do
        [ -e "$included" ] || continue
        to=$(folder_of "$included")
        [ "$from" = "$to" ] && continue
        echo "$from $to" >>"$edges"
        case "$from" in
        platform | platform/*)
            case "$to" in
            core | platform | platform/*) ;;
            *)
                echo "layers: $file includes $included: the platform layer includes nothing above it but core/" >&2
                status=1
                ;;
            esac
            ;;
        esac
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
    if grep -q '^#include "setup/' "$file"; then
        echo "layers: $file includes the installer; the program knows nothing of it" >&2
        status=1
    fi
    if [ "$from" != platform/qt ] && grep -qE '^#include <Q[A-Za-z]*(/|>)' "$file"; then
        echo "layers: $file includes Qt; only platform/qt may" >&2
        status=1
    fi
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort | tr '\n' '\0')

# Folders that include each other, directly or around a circle.
if ! sort -u "$edges" | tsort >/dev/null 2>"$edges.loops"; then
    echo "layers: folders include each other in a circle:" >&2
    grep -v '^tsort: -: input contains a loop:' "$edges.loops" | sed 's/^tsort: /  /' >&2
    status=1
fi
rm -f "$edges.loops"

# The installer builds on the foundations and the platform layer only.
while IFS= read -r -d '' file; do
    while IFS= read -r included; do
        case "$included" in
        core/* | platform/* | setup/*) ;;
        *)
            echo "layers: setup/$file includes $included: the installer uses only core/ and platform/" >&2
            status=1
            ;;
        esac
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "../setup/$file")
    if grep -qE '^#include <Q[A-Za-z]*(/|>)' "../setup/$file"; then
        echo "layers: setup/$file includes Qt; only platform/qt may" >&2
        status=1
    fi
done < <(cd ../setup && find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort | tr '\n' '\0')

[ $status -eq 0 ] && echo "layers: $(sort -u "$edges" | wc -l) folder dependencies, no circle; setup/ on core/ and platform/"
exit $status
