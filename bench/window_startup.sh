#!/usr/bin/env bash
# Start-up of the window to the point where it is usable (model started, start file read, keys
# drawn), run by hand:
#   bash bench/window_startup.sh [build-dir]
# The window runs on Qt's offscreen platform and closes itself when ready (CALC_QUIT_WHEN_READY),
# so each time is the whole run: loading, the first paint, start, close with its auto-save.
# Target: under 300 ms.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
calc=$build/bin/calc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/.config XDG_DOCUMENTS_DIR=$work/Documents
export QT_QPA_PLATFORM=offscreen DISPLAY=:bench CALC_QUIT_WHEN_READY=1
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_DOCUMENTS_DIR" && mkdir -m 700 "$XDG_RUNTIME_DIR"

# The first run writes the start file; the timed runs read and write it as every start does.
"$calc" 2>/dev/null
test -s "$XDG_DOCUMENTS_DIR/VantorState.qza"
if command -v hyperfine >/dev/null; then
    hyperfine --warmup 3 --runs 30 "$calc"
else
    start=$(date +%s%N)
    for _ in $(seq 30); do "$calc" 2>/dev/null; done
    echo "mean: $(((($(date +%s%N) - start) / 30) / 1000000)) ms"
fi
