#!/usr/bin/env bash
# Writes a picture of every screen and dialog of the game into one folder:
#
#   scripts/gallery.sh [FOLDER]     (default: gallery/ in the folder it is run from)
#
# The pictures are the ones the test suites draw while they check each screen (menus, shops,
# dial, daily reward, star awards, connect dialog, level map, level scenes, in-level dialogs,
# the gallery's own level pictures), plus the loading scene from a headless run of the game.
# The suites run in full (the end-to-end suite only its pictures), so a screen that breaks fails
# here too. BUILD_DIR sets the build tree (default: build/release under the repository), JOBS the
# parallelism (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-gallery}
mkdir -p "$out"
out=$(cd "$out" && pwd)

build=${BUILD_DIR:-build/release}
[[ $build = /* ]] || build="$root/$build"
jobs=${JOBS:-$(nproc)}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=OFF >/dev/null
fi
# Each suite with the tests to run (a GoogleTest filter): the end-to-end suite's road through
# the levels draws nothing, so only its gallery pictures run.
suites=("game_menus/game_menus_tests:*" "game_social/game_social_tests:*"
        "game_board/game_board_tests:*" "game_hud/game_hud_tests:*"
        "end_to_end/end_to_end_tests:GalleryPictures.*")
targets=(monster_link)
for suite in "${suites[@]}"; do
    binary=${suite%%:*}
    targets+=("${binary#*/}")
done
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

# The suites' picture folders, emptied first so that only this run's pictures are copied.
shots="$build/screenshots"
folders=(menus social level_scene)
for folder in "${folders[@]}"; do rm -rf "${shots:?}/$folder"; done
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
for suite in "${suites[@]}"; do
    binary=${suite%%:*}
    name=${binary#*/}
    echo "gallery: running $name"
    "$build/tests/$binary" --gtest_brief=1 --gtest_filter="${suite#*:}" >"$state/$name.log" 2>&1 || {
        cat "$state/$name.log" >&2
        echo "gallery: $name failed" >&2
        exit 1
    }
done
for folder in "${folders[@]}"; do
    [ -d "$shots/$folder" ] && cp "$shots/$folder"/*.png "$out"/
done

# The loading scene, 20 frames into a first start.
"$build/desktop/monster_link" --headless --data "$state/data" --frames 20 \
    --screenshot "$out/loading.png" >"$state/run.log" 2>&1 || {
    cat "$state/run.log" >&2
    exit 1
}

echo "gallery: $(ls "$out"/*.png | wc -l) pictures in $out"
