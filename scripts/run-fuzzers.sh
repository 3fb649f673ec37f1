#!/usr/bin/env bash
# Runs every fuzz target in a build tree for a bounded time, replaying its regression cases first.
# Any crash, leak, timeout or sanitizer report (UndefinedBehaviorSanitizer included: see
# fuzz/ubsan.supp for its one suppression) fails the run. Targets run side by side, JOBS at a
# time (default: every core), each on one core; every target runs every time.
#   scripts/run-fuzzers.sh BUILD_TREE [SECONDS_EACH]
set -euo pipefail
build=$1
seconds=${2:-20}
jobs=${JOBS:-$(nproc)}
root="$(cd "$(dirname "$0")/.." && pwd)"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$root/fuzz/ubsan.supp"
results=$(mktemp -d)

# Runs one target; its log and a line of figures (or of failure) go under $results.
run_target() {
    local target=$1 name work corpus seeds=()
    name=$(basename "$target")
    corpus="$root/fuzz/corpus/${name#fuzz_}"
    work="$results/$name"
    mkdir -p "$work"
    [ -d "$corpus" ] && seeds=("$corpus")
    if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
        -artifact_prefix="$work/" "$work" "${seeds[@]}" >"$work.log" 2>&1; then
        local done_line
        done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$work.log" | tail -n 1 || true)
        echo "fuzz: $name passed: ${done_line:-no figures}" >"$work.result"
    else
        echo "fuzz: $name FAILED; its input is kept in $work" >"$work.result"
    fi
}

shopt -s nullglob
targets=()
for target in "$build"/fuzz/fuzz_*; do
    [ -x "$target" ] && targets+=("$target")
done
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no targets in $build/fuzz"; exit 1; }
echo "fuzz: ${#targets[@]} targets for ${seconds}s each, $jobs at a time"

running=0
for target in "${targets[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n
        running=$((running - 1))
    fi
    run_target "$target" &
    running=$((running + 1))
done
wait

failed=0
for target in "${targets[@]}"; do
    name=$(basename "$target")
    cat "$results/$name.result"
    if grep -q FAILED "$results/$name.result"; then
        tail -n 60 "$results/$name.log"
        failed=1
    fi
done
if [ "$failed" -ne 0 ]; then
    exit 1
fi
rm -rf "$results"
