#!/usr/bin/env bash
# Sets up a fresh machine, builds the game and runs it. Without arguments it runs headless for
# three seconds of game time and prints what happens (each scene entered, host calls, toasts);
# arguments go to the program instead (`--help` lists them; without --headless it opens a window
# when a display is there). The game keeps its state in ~/.local/share/monster-link unless
# --data names another folder; a second run continues that save, and --data with a new folder
# starts a fresh game.
# The program runs in the folder the script was started from, so relative paths given to it
# (--data, --assets, --screenshot) mean what they say there.
# JOBS sets the parallelism (default: every core); BUILD_DIR the build tree (default: build/run,
# under the repository).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"

build=${BUILD_DIR:-build/run}
[[ $build = /* ]] || build="$root/$build"
jobs=${JOBS:-$(nproc)}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target monster_link
if [ $# -eq 0 ]; then
    set -- --headless --seconds 3
fi
exec "$build/desktop/monster_link" "$@"
