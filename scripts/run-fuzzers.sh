#!/usr/bin/env bash
# Runs every fuzz target in a build tree for a bounded time, replaying its regression cases first.
# Any crash, leak, timeout or sanitizer report (UndefinedBehaviorSanitizer included: see
# fuzz/ubsan.supp for its one suppression) fails the run.
set -euo pipefail
build=$1
seconds=${2:-20}
root="$(cd "$(dirname "$0")/.." && pwd)"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$root/fuzz/ubsan.supp"
shopt -s nullglob
for target in "$build"/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus="$root/fuzz/corpus/${name#fuzz_}"
    work=$(mktemp -d)
    seeds=()
    [ -d "$corpus" ] && seeds=("$corpus")
    echo "fuzz: $name for ${seconds}s"
    "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
        -artifact_prefix="$work/" "$work" "${seeds[@]}" >"$work.log" 2>&1 || {
        tail -n 60 "$work.log"
        echo "fuzz: $name failed; the input is kept in $work"
        exit 1
    }
    rm -rf "$work" "$work.log"
done
