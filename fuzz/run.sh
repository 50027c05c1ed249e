#!/bin/sh
# Builds the fuzz targets with clang and libFuzzer and runs each for a while,
# from its seeds and the inputs kept in fuzz/regressions/TARGET/.
#   fuzz/run.sh [SECONDS_PER_TARGET]   (default 180)
# A crash is written into the build folder as crash-*: keep it in
# fuzz/regressions/TARGET/, where every test run replays it.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${FUZZ_BUILD_DIR:-$here/../build-fuzz}
seconds=${1:-180}

# What the program needs, then clang with its fuzzing and sanitizer runtime.
"$here/../tools/setup-deps"
missing=""
for p in clang libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target fuzz_ready -j2
while read -r target; do
    set -- "$build/corpus_$target"
    [ -d "$here/regressions/$target" ] && set -- "$@" "$here/regressions/$target"
    echo "== $target for $seconds s"
    (cd "$build" && "./fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -max_len=16384 "$@" </dev/null)
done <"$build/fuzz_targets.txt"
