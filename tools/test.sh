#!/bin/sh
# Installs what is missing, builds, and runs the whole test suite.
# With --sanitize the suite runs in a build with address and undefined-
# behaviour sanitizers (build-asan/), leaks checked; tools/lsan-drivers.supp
# leaves out only what the display and GL drivers leak.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
if [ "${1:-}" = "--sanitize" ]; then
    dir="$root/build-asan"
    "$root/tools/build.sh" "$dir" -DDUSK_SANITIZE=ON -DDUSK_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS="suppressions=$root/tools/lsan-drivers.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
    dir="$root/build"
    "$root/tools/build.sh" "$dir"
fi
# Tests that draw frames need a display; give them a virtual one when there is none.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    exec xvfb-run -a -s "-screen 0 1280x720x24" ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
fi
exec ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
