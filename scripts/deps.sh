#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Lumrik need; skips what is there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    libssl-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
    libpulse-dev libxcb1-dev libxcb-dpms0-dev libxcb-keysyms1-dev libxcb-ewmh-dev libxcb-shape0-dev python3-dbusmock
    dbus dbus-bin xvfb xauth xdotool trayer fonts-dejavu-core x11-xserver-utils x11-apps imagemagick
    clang libfuzzer-14-dev libclang-rt-14-dev
    clang-16 libclang-rt-16-dev
    libsecret-1-dev gnome-keyring libsecret-tools qt6-l10n-tools
    libcanberra-dev sound-theme-freedesktop libglib2.0-dev
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
