#!/bin/sh
# Random play of the house for MINUTES minutes in the sanitizer build
# (build-asan/): walking, looking, every action, taps, the player put down
# in random rooms, days lost and games started again. Prints the live heap
# every minute. Exits non-zero on any sanitizer report (errors and leaks)
# or when the live heap grows more than MAX_GROWTH_MB (default 64) over
# what it held after the first minutes.
# Usage: tools/soak.sh MINUTES [SEED] [MAX_GROWTH_MB]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ]; then
    echo "usage: tools/soak.sh MINUTES [SEED] [MAX_GROWTH_MB]" >&2
    exit 2
fi
"$root/tools/setup.sh"
dir="$root/build-asan"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDUSK_SANITIZE=ON -DDUSK_BENCH=OFF -DDUSK_WERROR=ON >/dev/null
cmake --build "$dir" --target duskhouse_soak
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/tools/lsan-drivers.supp:print_suppressions=0"
exec "$dir/tests/soak/duskhouse_soak" "$@"
