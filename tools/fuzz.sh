#!/bin/sh
# Builds one fuzz target with clang's libFuzzer, address and undefined-
# behaviour sanitizers (into build-fuzz/) and runs it for SECONDS seconds
# from its seed corpus in content/. Usage: tools/fuzz.sh NAME SECONDS [libFuzzer options...]
# NAME is one of: scene ai_graph controller clips timeline sounds texts settings.
# New inputs collect in build-fuzz/corpus/NAME; a crash leaves its input in
# build-fuzz/crashes/NAME/ and the script exits non-zero.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ]; then
    echo "usage: tools/fuzz.sh NAME SECONDS [libFuzzer options...]" >&2
    exit 2
fi
name=$1
seconds=$2
shift 2
case $seconds in
    ''|*[!0-9]*) echo "fuzz: SECONDS must be a whole number, not '$seconds'" >&2; exit 2 ;;
esac
"$root/tools/setup.sh"
dir=${DUSK_FUZZ_BUILD:-"$root/build-fuzz"}
launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
# shellcheck disable=SC2086
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDUSK_FUZZ=ON -DDUSK_SANITIZE=ON -DDUSK_BENCH=OFF $launcher >/dev/null
cmake --build "$dir" --target "fuzz_$name"
seeds="$dir/fuzz/fuzz_$name.seeds"
[ -f "$seeds" ] || { echo "fuzz: no target '$name'" >&2; exit 2; }

corpus="$dir/corpus/$name"
crashes="$dir/crashes/$name"
mkdir -p "$corpus" "$crashes"
while read -r seed; do
    if [ -d "$seed" ]; then cp "$seed"/*.json "$corpus"/; elif [ -f "$seed" ]; then cp "$seed" "$corpus"/; fi
done < "$seeds"
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "$dir/fuzz/fuzz_$name" "$corpus" -max_total_time="$seconds" -artifact_prefix="$crashes/" \
    -rss_limit_mb=4096 -timeout=30 -print_final_stats=1 "$@"
