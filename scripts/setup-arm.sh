#!/usr/bin/env bash
# Installs the cross compiler for 32-bit ARM, qemu-user and the armhf -dev packages of the
# libraries the engine and the game use. Idempotent: returns at once when everything is there.
set -euo pipefail

packages=(
    g++-arm-linux-gnueabihf qemu-user
    libsqlite3-dev:armhf libexpat1-dev:armhf zlib1g-dev:armhf libcurl4-openssl-dev:armhf
    libstb-dev:armhf libcpp-httplib-dev:armhf libgtest-dev:armhf libgmock-dev:armhf
    libsdl2-dev:armhf libsdl2-mixer-dev:armhf libpng-dev:armhf libjpeg62-turbo-dev:armhf
    # SDL2_mixer's armhf dependencies do not resolve unless JACK's -dev package is named too.
    libjack-dev:armhf
    # The sanitizer stage's runtimes.
    libasan8:armhf libubsan1:armhf
)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup-arm: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
source "$(dirname "$0")/apt-get-waiting.sh"
dpkg --print-foreign-architectures | grep -qx armhf || "${sudo_cmd[@]}" dpkg --add-architecture armhf
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
