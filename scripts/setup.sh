#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the desktop runner need.
# Idempotent: when everything is present it returns at once without touching apt.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format
    libgtest-dev libgmock-dev libbenchmark-dev
    # Benchmark-only peers, measured side by side with the engine (never linked into it).
    libtweeny-dev libpixman-1-dev
    rapidjson-dev libexpat1-dev libsqlite3-dev libcurl4-openssl-dev libstb-dev zlib1g-dev
    libpng-dev libjpeg62-turbo-dev
    libcpp-httplib-dev libsdl2-dev libsdl2-mixer-dev
    xvfb xauth fonts-dejavu-core fonts-liberation2
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

source "$(dirname "$0")/apt-get-waiting.sh"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
