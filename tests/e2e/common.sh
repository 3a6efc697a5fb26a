# Sourced by the end-to-end scripts, with the program as $binary: re-runs the calling script on a virtual
# X display of its own, then gives the program a private home in a temporary folder ($work) and a log
# file ($log).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -z "${LUMRIK_E2E_INNER:-}" ]; then
    export LUMRIK_E2E_INNER=1
    unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$0" "$binary"
fi

export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_MESSAGE_PATTERN='%{category}: %{message}'
log=$work/lumrik.log
