#!/bin/sh
# Installs what is missing, builds, and starts the game. Extra arguments go to the game.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh" "$root/build"
exec "$root/build/apps/duskhouse/duskhouse" "$@"
