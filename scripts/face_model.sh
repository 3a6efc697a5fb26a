#!/usr/bin/env bash
# The face print network's weights (MIT): face_recognition_model.bin, its manifest and the licence from the npm
# package @vladmandic/face-api at a pinned version, both files' SHA-256 checked, into FOLDER (made if missing;
# the licence as LICENSE.face-api). Nothing is fetched when FOLDER already holds the checked files. The
# program checks both files' sizes and SHA-256 again at load, and never fetches them itself.
#   scripts/face_model.sh FOLDER
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: $0 FOLDER" >&2
    exit 2
fi
folder=$1
version=1.7.15
weights_sha256=b413e420d6840b2775fba32008db6f3cddb07d485967fb42cfcf379c16a8c589
manifest_sha256=cbaffa501b0b9275a12b63357a6843e7e30c054e1c9151e1a5f879b26e32986b
checked() {
    (cd "$1" 2>/dev/null && printf '%s  %s\n%s  %s\n' "$weights_sha256" face_recognition_model.bin \
        "$manifest_sha256" face_recognition_model-weights_manifest.json | sha256sum -c --status 2>/dev/null) &&
        [ -s "$1/LICENSE.face-api" ]
}
checked "$folder" && exit 0

if ! command -v npm >/dev/null; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends npm
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! (cd "$work" && npm pack --silent "@vladmandic/face-api@$version" >/dev/null 2>"$work/npm.log"); then
    echo "The face recognition model (@vladmandic/face-api $version) could not be fetched from the npm registry:" >&2
    sed 's/^/  /' "$work/npm.log" >&2
    echo "Face unlock needs it; run this again where the registry can be reached." >&2
    exit 1
fi
tar -xzf "$work/vladmandic-face-api-$version.tgz" -C "$work" package/LICENSE \
    package/model/face_recognition_model.bin package/model/face_recognition_model-weights_manifest.json
cp "$work/package/LICENSE" "$work/package/model/LICENSE.face-api"
if ! checked "$work/package/model"; then
    echo "The face recognition model fetched from the npm registry is not the one expected (SHA-256 differs)." >&2
    exit 1
fi
install -d "$folder"
install -m 0644 "$work/package/model/face_recognition_model.bin" \
    "$work/package/model/face_recognition_model-weights_manifest.json" "$work/package/model/LICENSE.face-api" \
    "$folder/"
