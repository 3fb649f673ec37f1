#!/usr/bin/env bash
# Sets up a fresh machine, builds the game and runs it. Without arguments it runs headless for
# three seconds of game time and prints what happens (each scene entered, host calls, toasts);
# arguments go to the program instead (`--help` lists them; without --headless it opens a window
# when a display is there). The game keeps its state in ~/.local/share/monster-link unless
# --data names another folder.
# JOBS sets the parallelism (default: every core); BUILD_DIR the build tree (default: build/run).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build=${BUILD_DIR:-build/run}
jobs=${JOBS:-$(nproc)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target monster_link
if [ $# -eq 0 ]; then
    set -- --headless --seconds 3
fi
exec "$build/desktop/monster_link" "$@"
