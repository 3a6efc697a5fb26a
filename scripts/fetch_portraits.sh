#!/usr/bin/env bash
# Unpacks the public-domain portraits the face tests read into tests/fixtures/portraits/ (not committed):
# grace_hopper.jpg from python-matplotlib-data, astronaut.png and lfw_subset.npy from python3-skimage.
# The packages are only downloaded and unpacked (apt-get download, dpkg-deb -x), never installed, so none
# of their Python dependencies come along. Files already there are kept.
set -euo pipefail
cd "$(dirname "$0")/.."
target=tests/fixtures/portraits
files=(grace_hopper.jpg astronaut.png lfw_subset.npy)
missing=0
for file in "${files[@]}"; do
    [ -s "$target/$file" ] || missing=1
done
[ "$missing" = 0 ] && exit 0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
download() { (cd "$work" && apt-get download -qq python-matplotlib-data python3-skimage); }
if ! download; then
    # A fresh machine has no package lists yet.
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    download
fi
for deb in "$work"/*.deb; do
    dpkg-deb -x "$deb" "$work/root"
done
install -m 0644 "$work/root/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg" "$target/"
for file in astronaut.png lfw_subset.npy; do
    found=$(find "$work/root" -path "*/skimage/data/$file" -print -quit)
    [ -n "$found" ] || { echo "fetch_portraits: $file is not in python3-skimage" >&2; exit 1; }
    install -m 0644 "$found" "$target/"
done
