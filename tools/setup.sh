#!/bin/sh
# Installs the Debian packages the game builds and tests with. Idempotent:
# when every package is already present it only runs dpkg-query and exits.
set -eu

PACKAGES="cmake ninja-build g++ pkg-config
libbullet-dev librecast-dev libsdl2-dev libepoxy-dev libglm-dev
libopenal-dev libfreetype-dev fonts-dejavu-core libstb-dev
nlohmann-json3-dev libcurl4-openssl-dev libcli11-dev
libgtest-dev libgmock-dev libbenchmark-dev
xvfb xauth libgl1-mesa-dri mesa-utils
clang"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

echo "setup: installing$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "setup: missing packages$missing and neither root nor sudo is available" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing
