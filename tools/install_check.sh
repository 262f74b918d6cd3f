#!/bin/sh
# Proves a packager's build: a fresh clone of this repository's HEAD built
# with a plain CMake Release configure (no -Werror), installed into a
# temporary prefix, the clone then moved away, and the installed game run
# headless from the prefix. Usage: tools/install_check.sh [BUILD_TYPE]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
type=${1:-Release}
work=$(mktemp -d "${TMPDIR:-/tmp}/dusk-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
git clone -q "$root" "$work/src"
cmake -S "$work/src" -B "$work/src/build-release" -DCMAKE_BUILD_TYPE="$type" >/dev/null
cmake --build "$work/src/build-release" --parallel "${DUSK_JOBS:-$(nproc)}"
cmake --install "$work/src/build-release" --prefix "$work/prefix" >/dev/null
mv "$work/src" "$work/moved"
for f in bin/duskhouse share/applications/duskhouse.desktop share/metainfo/duskhouse.metainfo.xml \
         share/icons/hicolor/256x256/apps/duskhouse.png share/duskhouse/scenes/escenaDark.json; do
    [ -e "$work/prefix/$f" ] || { echo "install_check: $f was not installed" >&2; exit 1; }
done
HOME="$work/home" "$work/prefix/bin/duskhouse" --headless --frames 120 2>"$work/log.txt" || {
    cat "$work/log.txt" >&2
    exit 1
}
grep "ran 120 frames of scene 'escenaDark'" "$work/log.txt"
echo "install_check: $type build installed and ran from $work/prefix with the sources moved away"
