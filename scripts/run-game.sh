#!/usr/bin/env bash
# Sets up a fresh machine, builds, and runs. Until the game's start-up is in place this runs the
# engine's headless demo, which prints what it does frame by frame.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build=build/run
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target headless_demo
exec "$build/examples/headless_demo" "$@"
