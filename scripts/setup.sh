#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the desktop runner need.
# Idempotent: when everything is present it returns at once without touching apt.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format
    libgtest-dev libgmock-dev libbenchmark-dev
    rapidjson-dev libexpat1-dev libsqlite3-dev libcurl4-openssl-dev libstb-dev zlib1g-dev
    libpng-dev libjpeg62-turbo-dev
    libcpp-httplib-dev libsdl2-dev libsdl2-mixer-dev
    xvfb xauth fonts-dejavu-core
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

# Another install (a second setup, unattended upgrades) may hold the package manager's locks. apt
# waits for the dpkg lock itself (DPkg::Lock::Timeout) but not for the package lists' lock, so a
# run that failed on a lock is tried again, for up to about ten minutes, before setup gives up.
apt_get() {
    local errors attempt
    errors=$(mktemp)
    for attempt in $(seq 1 10); do
        if "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=30 "$@" 2>"$errors"; then
            rm -f "$errors"
            return 0
        fi
        cat "$errors" >&2
        if ! grep -qi "could not get lock\|unable to lock\|unable to acquire" "$errors"; then
            break
        fi
        echo "setup: another install holds the package manager's lock; waiting ($attempt of 10)" >&2
        sleep 30
    done
    rm -f "$errors"
    return 1
}

apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
