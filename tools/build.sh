#!/bin/sh
# Configures and builds the game. Usage: tools/build.sh [build-dir] [cmake options...]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$root/build"}
[ $# -gt 0 ] && shift
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUSK_WERROR=ON "$@" >/dev/null
cmake --build "$dir"
