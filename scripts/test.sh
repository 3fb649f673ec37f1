#!/usr/bin/env bash
# Sets up a fresh machine, then builds and runs every test: once as a normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target for a short bounded time.
# JOBS sets the parallelism (default: every core); BUILD_ROOT the folder of the three build trees
# (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=${JOBS:-$(nproc)}
root=${BUILD_ROOT:-build}

echo "== release build and tests"
cmake -S . -B "$root/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/release" -j "$jobs"
ctest --test-dir "$root/release" --output-on-failure -j "$jobs"

echo "== sanitizer build and tests"
cmake -S . -B "$root/sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$root/sanitize" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$root/sanitize" --output-on-failure -j "$jobs"

echo "== fuzz targets"
CC=clang CXX=clang++ cmake -S . -B "$root/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZ=ON \
    -DBUILD_BENCHMARKS=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/fuzz" -j "$jobs" --target fuzz_targets
bash scripts/run-fuzzers.sh "$root/fuzz" "${FUZZ_SECONDS:-20}"
