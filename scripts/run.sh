#!/usr/bin/env bash
# Sets up, builds and starts the program. Arguments go to the program (e.g. --dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir=$(bash scripts/build.sh | tail -n 1)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: starting under Xvfb." >&2
    exec xvfb-run -a "$dir/src/tickorax" "$@"
fi
exec "$dir/src/tickorax" "$@"
