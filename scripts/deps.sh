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
    libpng-dev
    libical-dev libxcb1-dev libxcb-dpms0-dev libxcb-keysyms1-dev libxcb-ewmh-dev libxcb-shape0-dev
    libxcb-xfixes0-dev libxcb-xinput-dev libxcb-screensaver0-dev libxcb-composite0-dev libxcb-shm0-dev libxcb-damage0-dev libxcb-render0-dev libxkbcommon-dev libudev-dev
    libpipewire-0.3-dev libcld2-dev tesseract-ocr tesseract-ocr-eng apertium
    apertium-eng-spa ffmpeg poppler-utils
    qt6-multimedia-dev gstreamer1.0-plugins-good libdlib-dev libdlib-data libopencv-imgproc-dev libopencv-calib3d-dev
    libopencv-imgcodecs-dev libopenblas0-serial
    libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
    dbus dbus-bin fonts-dejavu-core fonts-noto-color-emoji fonts-wqy-microhei sound-theme-freedesktop
    libwayland-dev libwayland-bin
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
    gnome-settings-daemon libglib2.0-bin
    ffmpegthumbnailer
    xfce4-panel xfconf pcmanfm
    xfwm4
    zenity
    haskell-status-notifier-item-utils
    dunst stress-ng qpdf curl wget pipewire-bin gstreamer1.0-pipewire gstreamer1.0-tools gstreamer1.0-plugins-base
    iproute2 at-spi2-core python3-pyatspi
    sway foot grim wtype wl-clipboard xwayland kwin-wayland libkf5service-bin gnome-shell gnome-settings-daemon python3-gi gir1.2-gtk-3.0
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

# The face print network's weights, into the folder the program reads (LUMRIK_FACE_MODEL_DIR, by default
# <prefix>/share/lumrik/face; the Debian package ships them in /usr/share/lumrik/face). scripts/face_model.sh
# fetches and checks them; nothing is fetched when the program runs.
face_model_dir=${LUMRIK_FACE_MODEL_DIR:-/usr/local/share/lumrik/face}
if [ -w "$(dirname "$face_model_dir")" ] || [ ${#sudo_cmd[@]} -eq 0 ]; then
    "$(dirname "$0")/face_model.sh" "$face_model_dir"
else
    "${sudo_cmd[@]}" "$(dirname "$0")/face_model.sh" "$face_model_dir"
fi
