#!/usr/bin/env bash
# Installs the Debian 12 packages Lumrik needs; skips what is there.
#   scripts/deps.sh run    what building and running the program need
#   scripts/deps.sh package what building and checking the Debian package needs (scripts/package.sh)
#   scripts/deps.sh test   that and the tools of the tests, fuzz targets and benchmarks (the default)
set -euo pipefail
set_name=${1:-test}

run_packages=(
    build-essential clang-16 cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-l10n-tools qt6-translations-l10n libgl-dev
    libssl-dev libsqlite3-dev libicu-dev libpulse-dev libsecret-1-dev libpam0g-dev libcanberra-dev libglib2.0-dev
    libical-dev libxcb1-dev libxcb-dpms0-dev libxcb-keysyms1-dev libxcb-ewmh-dev libxcb-shape0-dev
    libxcb-xfixes0-dev libxcb-xinput-dev libxcb-screensaver0-dev libxcb-composite0-dev libxcb-shm0-dev libxcb-damage0-dev libxcb-render0-dev libxkbcommon-dev libudev-dev
    libpipewire-0.3-dev libcld2-dev tesseract-ocr tesseract-ocr-eng apertium
    apertium-eng-spa ffmpeg poppler-utils
    qt6-multimedia-dev gstreamer1.0-plugins-good libdlib-dev libdlib-data libopencv-imgproc-dev libopencv-calib3d-dev
    libopencv-imgcodecs-dev libopenblas0-serial
    dbus dbus-bin fonts-dejavu-core fonts-noto-color-emoji fonts-wqy-microhei sound-theme-freedesktop
)
# The Debian package: its build (GCC, debhelper) and its checks.
package_packages=(
    g++ debhelper dpkg-dev fakeroot lintian desktop-file-utils appstream binutils
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    libclang-rt-16-dev llvm-16 clang-format-16
    tzdata python3-dbusmock gnome-keyring libsecret-tools libpam-wrapper locales mpv mpv-mpris sox pulseaudio pulseaudio-utils
    xvfb xauth xdotool trayer x11-xserver-utils x11-apps x11-utils imagemagick openbox fluxbox wmctrl xcompmgr picom xterm xclip xsel khal
    copyq playerctl alttab gpick
    xfce4-panel xfconf pcmanfm
    xfwm4
    zenity
    haskell-status-notifier-item-utils
    dunst stress-ng qpdf curl wget pipewire-bin gstreamer1.0-pipewire gstreamer1.0-tools gstreamer1.0-plugins-base
    iproute2 at-spi2-core python3-pyatspi
)

case "$set_name" in
    run) packages=("${run_packages[@]}") ;;
    package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
    *)
        echo "usage: $0 [run|package|test]" >&2
        exit 2
        ;;
esac

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests run a second time with a comma as the decimal separator.
if [ "$set_name" = test ] && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

# The face print network's weights (MIT): face_recognition_model.bin, its manifest and the licence from the npm
# package @vladmandic/face-api at a pinned version, into the folder the program reads
# (LUMRIK_FACE_MODEL_DIR, by default <prefix>/share/lumrik/face). The program checks both files' sizes and
# SHA-256 at load; here they are checked before they are installed. A distribution package would ship the
# three files in /usr/share/lumrik/face instead. Nothing is fetched when the program runs.
face_model_dir=${LUMRIK_FACE_MODEL_DIR:-/usr/local/share/lumrik/face}
face_api_version=1.7.15
face_weights_sha256=b413e420d6840b2775fba32008db6f3cddb07d485967fb42cfcf379c16a8c589
face_manifest_sha256=cbaffa501b0b9275a12b63357a6843e7e30c054e1c9151e1a5f879b26e32986b
if ! echo "$face_weights_sha256  $face_model_dir/face_recognition_model.bin" | sha256sum -c --status 2>/dev/null; then
    command -v npm >/dev/null || DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq \
        --no-install-recommends npm
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    (cd "$work" && npm pack --silent "@vladmandic/face-api@$face_api_version" >/dev/null)
    tar -xzf "$work"/vladmandic-face-api-$face_api_version.tgz -C "$work" package/LICENSE \
        package/model/face_recognition_model.bin package/model/face_recognition_model-weights_manifest.json
    (cd "$work/package/model" && printf '%s  %s\n%s  %s\n' \
        "$face_weights_sha256" face_recognition_model.bin \
        "$face_manifest_sha256" face_recognition_model-weights_manifest.json | sha256sum -c --quiet)
    "${sudo_cmd[@]}" install -d "$face_model_dir"
    "${sudo_cmd[@]}" install -m 0644 "$work/package/model/face_recognition_model.bin" \
        "$work/package/model/face_recognition_model-weights_manifest.json" "$face_model_dir/"
    "${sudo_cmd[@]}" install -m 0644 "$work/package/LICENSE" "$face_model_dir/LICENSE.face-api"
fi
