#!/usr/bin/env bash
# Builds the engine and the game for 32-bit ARM (armhf, the phones' architecture) and runs the
# whole CTest suite under qemu-arm twice: a Release build, then a build under AddressSanitizer and
# UndefinedBehaviorSanitizer. Installs what it needs on a fresh Debian machine.
# JOBS sets the parallelism (default: every core); BUILD_ROOT the folder of the build trees
# (default: build). The asset pack is written by the build machine's own generator, taken from
# the native release tree when scripts/test.sh has built it, else built here.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc)}
root=${BUILD_ROOT:-build}

bash scripts/setup-arm.sh

echo "== arm: the build machine's asset generator"
if [ ! -x "$root/release/assets/asset_generator" ]; then
    [ -f "$root/release/CMakeCache.txt" ] ||
        cmake -S . -B "$root/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$root/release" -j "$jobs" --target asset_generator
fi
generator=$(realpath "$root/release/assets/asset_generator")
toolchain=$(realpath cmake/toolchains/arm-linux-gnueabihf.cmake)

echo "== arm: release build and tests under qemu-arm"
cmake -S . -B "$root/arm-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DHOST_ASSET_GENERATOR="$generator" >/dev/null
cmake --build "$root/arm-release" -j "$jobs"
ctest --test-dir "$root/arm-release" --output-on-failure -j "$jobs"

echo "== arm: sanitizer build and tests under qemu-arm"
# ARM state code (-marm): GCC's UndefinedBehaviorSanitizer misreports the addresses of Thumb
# functions as misaligned. LeakSanitizer cannot run under qemu-user. Optimised with debug
# information: unoptimised code under both sanitizers and the emulator runs too slowly for CI.
cmake -S . -B "$root/arm-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON \
    -DBUILD_BENCHMARKS=OFF -DCMAKE_C_FLAGS="-marm -Wno-psabi" \
    -DCMAKE_CXX_FLAGS="-marm -Wno-psabi" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DHOST_ASSET_GENERATOR="$generator" >/dev/null
# The build runs the test programs too, to list their tests.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake --build "$root/arm-sanitize" -j "$jobs"
ctest --test-dir "$root/arm-sanitize" --output-on-failure -j "$jobs"
