# Sourced by the scripts that run tests (scripts/test.sh, scripts/area_test.sh), or before a ctest run by hand:
# the environment every unit test and journey runs in. Tests see no desktop of the caller: no display, no
# session bus, their own folders (each test makes them). Nor the user's desktop settings: GSettings keeps
# what a test writes in memory, never in ~/.config/dconf. Nor the machine's fonts: the tests' pictures and
# places are drawn with the fonts of tests/fonts/fonts.conf (DejaVu, Noto Color Emoji, WenQuanYi Micro Hei),
# whatever else a desktop has installed.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=offscreen
export GSETTINGS_BACKEND=memory
lumrik_checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export FONTCONFIG_FILE=$lumrik_checkout/tests/fonts/fonts.conf
# shellcheck source=sanitizer_env.sh
source "$lumrik_checkout/scripts/sanitizer_env.sh"
