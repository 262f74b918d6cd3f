#!/bin/sh
# Screenshots of the test house from a few spots, for checking its night look:
#   tools/content/house_shots.sh [build-dir] [out-dir]
# Needs a display; on a machine without one run it under xvfb-run.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$root/build"}
out=${2:-"$root/docs/screenshots"}
mkdir -p "$out"
shot() {
    "$build/apps/duskhouse/duskhouse" --frames 30 --frame-time 0.0166667 --no-vsync \
        --view "$2" --screenshot "$out/$1.png" >/dev/null 2>&1
    echo "$out/$1.png"
}
shot house-hall "0,0,0.2,0,6"
shot house-living "1.7,0,0.9,78,12"
shot house-kitchen "1.9,0,4.5,38,18"
shot house-stairs "6.45,0,4.3,0,38"
shot house-cellar-ladder "4.4,-3,4.6,8,-4"
