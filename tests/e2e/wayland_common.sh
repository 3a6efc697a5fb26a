# Shared by the journeys on Wayland desktops, sourced (instead of common.sh, which it brings in) with the
# script's own path and arguments: the script runs on a session bus of its own without an X display, and
# start_wayland_desktop DESKTOP starts a headless compositor with XWayland, where Lumrik runs as it does on
# such a desktop (QT_QPA_PLATFORM=xcb):
#   sway    sway 1.7 on wlroots' headless back end (1920x1080, mid-grey); wayland_swaybar=1 before the call
#           puts swaybar at the top, wayland_sway_config holds further lines of its configuration
#   kwin    KWin 5.27's virtual back end (black: no Plasma shell draws a wallpaper)
#   gnome   GNOME Shell 43, headless with a virtual monitor, its top bar as on a desktop
# Each desktop has its own eyes and hands here: shot NAME saves the whole desktop (grim on wlroots, KWin's
# and GNOME Shell's screenshot interfaces), and screen_level, screen_digest (so wait_settled, is_dark,
# closed_notch_shown and the others of common.sh) read the desktop as it shows, not XWayland's root window;
# pointer_to X Y, pointer_click and press_chord KEY... go through the compositor's own virtual input
# (wayland_session.py), as a person's hands would, so the compositor sends enter and leave as it does for
# a real pointer. start_native_window starts foot, a native Wayland window, which then holds the keyboard.
# A desktop that is not installed skips the journey (exit 77: register it with SKIP_RETURN_CODE 77).
if [ -z "${LUMRIK_E2E_INNER:-}" ]; then
    export LUMRIK_E2E_INNER=1
    unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS \
        SWAYSOCK XAUTHORITY
    exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
wayland_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export QT_QPA_PLATFORM=xcb XDG_SESSION_TYPE=wayland LUMRIK_E2E_DESKTOP_SIZE=1920x1080
# The processes the journey started (Lumrik first: it ends before the display it draws on), ended with the
# desktop's own as the journey ends.
journey_pids=()
wayland_pids=()
trap 'end_journey "${journey_pids[@]}" "${hands_pid:-}" "${wayland_pids[@]}"' EXIT

# Skips the journey (exit 77) unless every program named is installed: wayland_needs PROGRAM...
wayland_needs()
{
    local program
    for program in "$@"; do
        if ! command -v "$program" >/dev/null; then
            echo "SKIP: $program is not installed (scripts/deps.sh test installs it)"
            exit 77
        fi
    done
}

# Starts the desktop named (sway, kwin or gnome) and waits until it runs and its XWayland takes clients:
# DISPLAY and WAYLAND_DISPLAY are exported, $wl_desktop names it, $compositor is its process.
start_wayland_desktop()
{
    wl_desktop=$1
    wayland_needs Xwayland foot xdpyinfo
    export WAYLAND_DISPLAY=lumrik-wayland-0
    case $wl_desktop in
        sway) start_sway ;;
        kwin) start_kwin ;;
        gnome) start_gnome ;;
        *) fail "no such desktop: $wl_desktop" ;;
    esac
    wait_for xdpyinfo || fail "XWayland on $DISPLAY takes no client: $(tail -20 "$work/$wl_desktop.log")"
    # Services the bus starts on demand (the desktop portal and its back ends) find the desktop, as in a
    # session the desktop started.
    dbus-update-activation-environment DISPLAY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE \
        ${XAUTHORITY:+XAUTHORITY} ${SWAYSOCK:+SWAYSOCK} ${KDE_SESSION_VERSION:+KDE_SESSION_VERSION} ||
        fail "the bus took no environment"
    start_hands
}

# What the compositor's first program found in its environment (its XWayland display): a line KEY=VALUE
# of $work/desktop.env, once written.
desktop_env() { sed -n "s/^$1=//p" "$work/desktop.env" 2>/dev/null; }
write_desktop_env()
{
    printf '#!/bin/sh\nenv > %s.part && mv %s.part %s\n' "$work/desktop.env" "$work/desktop.env" "$work/desktop.env" \
        >"$work/desktop_env.sh"
    chmod +x "$work/desktop_env.sh"
}

start_sway()
{
    wayland_needs sway swaymsg grim wtype g++
    # sway will not run as root, as the journeys do: keep_root.cpp lets it believe it no longer could be.
    g++ -shared -fPIC -O1 -o "$work/keep_root.so" "$wayland_here/keep_root.cpp" || fail "keep_root.cpp did not build"
    write_desktop_env
    export XDG_CURRENT_DESKTOP=sway
    local config=$work/sway.conf
    {
        echo "output HEADLESS-1 resolution 1920x1080 position 0 0 bg #808080 solid_color"
        echo "xwayland force"
        echo "exec $work/desktop_env.sh"
        if [ -n "${wayland_swaybar:-}" ]; then
            printf 'bar {\n    position top\n    status_command while echo Lumrik journey; do sleep 600; done\n}\n'
        fi
        printf '%s\n' "${wayland_sway_config:-}"
    } >"$config"
    # It takes no input device but the journey's virtual ones, draws on no GPU, and picks its own socket.
    env -u WAYLAND_DISPLAY -u DISPLAY WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        WLR_HEADLESS_OUTPUTS=1 LD_PRELOAD="$work/keep_root.so" sway -c "$config" >"$work/sway.log" 2>&1 &
    compositor=$!
    wayland_pids+=("$compositor")
    wait_for test -s "$work/desktop.env" || fail "sway did not start: $(tail -20 "$work/sway.log")"
    export DISPLAY SWAYSOCK WAYLAND_DISPLAY
    DISPLAY=$(desktop_env DISPLAY)
    SWAYSOCK=$(desktop_env SWAYSOCK)
    WAYLAND_DISPLAY=$XDG_RUNTIME_DIR/$(desktop_env WAYLAND_DISPLAY)
    [ -n "${wayland_swaybar:-}" ] && { wait_for swaybar_height || fail "swaybar did not show"; }
    return 0
}
# The height of swaybar at the top of the output once it shows: where sway lays the workspace's windows.
swaybar_height()
{
    local top
    top=$(swaymsg -t get_workspaces | python3 -c 'import json, sys
print(min(w["rect"]["y"] for w in json.load(sys.stdin)))') && [ "$top" -gt 0 ] && echo "$top"
}

start_kwin()
{
    wayland_needs kwin_wayland
    # A copy without the file capabilities of the installed one (which a container cannot grant, and then
    # turns it away).
    cp /usr/bin/kwin_wayland "$work/kwin_wayland"
    write_desktop_env
    export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
    # KWin answers its screenshot interface only to programs whose desktop entry asks for it (found by the
    # program's path, in the program index built before KWin reads it): the journey's screenshots are
    # taken by a copy of python of their own (python itself has an entry already).
    mkdir -p "$XDG_DATA_HOME/applications"
    cp "$(readlink -f /usr/bin/python3)" "$work/journey-shot"
    printf '[Desktop Entry]\nType=Application\nName=Journey screenshots\nExec=%s\nX-KDE-DBUS-Restricted-Interfaces=org.kde.kwin.Screenshot\n' \
        "$work/journey-shot" >"$XDG_DATA_HOME/applications/lumrik-journey-shot.desktop"
    # Its restricted Wayland interfaces (the fake input the journey's hands use) are offered to every client.
    wayland_needs kbuildsycoca5
    kbuildsycoca5 >"$work/kbuildsycoca.log" 2>&1 || fail "kbuildsycoca5 failed: $(cat "$work/kbuildsycoca.log")"
    KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "$work/kwin_wayland" --virtual --xwayland --width 1920 --height 1080 \
        --socket "$WAYLAND_DISPLAY" --no-lockscreen "$work/desktop_env.sh" >"$work/kwin.log" 2>&1 &
    compositor=$!
    wayland_pids+=("$compositor")
    wait_for test -s "$work/desktop.env" || fail "KWin did not start: $(tail -20 "$work/kwin.log")"
    export DISPLAY
    DISPLAY=$(desktop_env DISPLAY)
    wait_for dbus-send --session --print-reply --dest=org.kde.KWin /KWin org.freedesktop.DBus.Peer.Ping ||
        fail "KWin took no call on the session bus"
}

# GNOME Shell's settings stay in a file of the journey's (the keyfile back end), shared with the programs
# the journey starts; gnome_setting SCHEMA-PATH KEY VALUE adds one before the shell starts.
gnome_keyfile() { echo "$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"; }
start_gnome()
{
    wayland_needs gnome-shell
    export XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=keyfile
    mkdir -p "$(dirname "$(gnome_keyfile)")"
    # The journey's extension opens the shell to its screenshots and checks (unsafe mode), keeps the
    # overview and the banners (the root user's warning) off the desktop; the hot corner stays still.
    local extension=$XDG_DATA_HOME/gnome-shell/extensions/lumrik-journey@e2e
    mkdir -p "$extension"
    cp "$wayland_here/gnome_journey_extension.js" "$extension/extension.js"
    printf '{"uuid": "lumrik-journey@e2e", "name": "Lumrik journey", "description": "Opens the shell to the journey", "shell-version": ["43"]}\n' \
        >"$extension/metadata.json"
    cat >>"$(gnome_keyfile)" <<'EOF'
[org/gnome/shell]
enabled-extensions=['lumrik-journey@e2e']
welcome-dialog-last-shown-version='999'

[org/gnome/desktop/interface]
enable-hot-corners=false
enable-animations=false

[org/gnome/desktop/background]
picture-options='none'
primary-color='#808080'
color-shading-type='solid'
EOF
    # The shell asks logind about the session and sleep: a stand-in on a system bus of the journey's own.
    start_system_bus
    start_logind_mock
    gnome-shell --headless --wayland --virtual-monitor 1920x1080 --wayland-display "$WAYLAND_DISPLAY" \
        >"$work/gnome.log" 2>&1 &
    compositor=$!
    wayland_pids+=("$compositor" "$logind" "$system_bus")
    wait_for grep -q 'Using public X11 display' "$work/gnome.log" ||
        fail "GNOME Shell did not start: $(tail -20 "$work/gnome.log")"
    export DISPLAY XAUTHORITY
    DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$work/gnome.log")
    # mutter keeps a cookie for each of its X displays: the public one's opens it.
    gnome_cookie() {
        local cookie
        for cookie in "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*; do
            XAUTHORITY=$cookie xdpyinfo >/dev/null 2>&1 && XAUTHORITY=$cookie && return 0
        done
        return 1
    }
    wait_for gnome_cookie || fail "no cookie opens GNOME Shell's XWayland $DISPLAY"
    gnome_cookie
    wait_for gnome_eval_is 'Main.layoutManager._startingUp === false && !Main.overview.visible' true ||
        fail "GNOME Shell did not come to its desktop: $(tail -20 "$work/gnome.log")"
}
# A custom keyboard shortcut of GNOME's, as its settings (or Lumrik's, once the user agrees) add it:
# gnome_shortcut ID COMMAND BINDING, before start_gnome_media_keys.
gnome_shortcut()
{
    mkdir -p "$(dirname "$(gnome_keyfile)")"
    local group=org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/$1
    printf "\n[org/gnome/settings-daemon/plugins/media-keys]\ncustom-keybindings=['/%s/']\n\n[%s]\nname='%s'\ncommand='%s'\nbinding='%s'\n" \
        "$group" "$group" "$1" "$2" "$3" >>"$(gnome_keyfile)"
}
# Starts GNOME's keyboard shortcut service (gsd-media-keys, which runs the custom shortcuts' commands) and
# waits until GNOME Shell holds its keys for it; skipped (77) where it is not installed. Its process is
# $media_keys.
start_gnome_media_keys()
{
    local daemon=/usr/libexec/gsd-media-keys
    [ -x "$daemon" ] || { echo "SKIP: $daemon is not installed (scripts/deps.sh test installs it)"; exit 77; }
    "$daemon" >"$work/media-keys.log" 2>&1 &
    media_keys=$!
    journey_pids+=("$media_keys")
    grabbed() { [ "$(gnome_eval 'Main.shellDBusService._grabbedAccelerators.size')" -gt 0 ]; }
    wait_for grabbed || fail "GNOME's shortcut service took no keys: $(tail -5 "$work/media-keys.log")"
    wait_stable gnome_eval 'Main.shellDBusService._grabbedAccelerators.size' >/dev/null ||
        fail "GNOME's shortcut service kept taking keys"
}

# What GNOME Shell's Eval answers (the journey's extension opened it): gnome_eval JS, gnome_eval_is JS TEXT
gnome_eval()
{
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell --method org.gnome.Shell.Eval "$1" |
        sed -n "s/^(true, '\(.*\)')$/\1/p"
}
gnome_eval_is() { [ "$(gnome_eval "$1")" = "$2" ]; }

# The journey's hands: wayland_session.py holds the compositor's virtual input for the whole journey and
# answers each command once the compositor has taken it.
start_hands()
{
    coproc hands { exec /usr/bin/python3 "$wayland_here/wayland_session.py" input "$wl_desktop" 2>&1; }
    hands_pid=$hands_PID
    local reply
    read -r -t 30 reply <&"${hands[0]}" && [ "$reply" = ok ] || fail "no virtual input on $wl_desktop: $reply"
}
hands_do()
{
    local reply
    echo "$*" >&"${hands[1]}"
    read -r -t 30 reply <&"${hands[0]}" && [ "$reply" = ok ] || fail "the hands could not $*: $reply"
}
# Moves the pointer to X Y of the desktop; clicks (presses and releases) the left button, or the Linux
# button code given (273 right).
pointer_to() { hands_do move "$1" "$2"; }
pointer_click()
{
    hands_do button "${1:-272}" 1
    hands_do button "${1:-272}" 0
}
# Turns the wheel STEPS notches where the pointer is, down when positive (wlroots desktops).
pointer_scroll() { hands_do scroll "$1"; }
# Presses the keys named in order and lets them go in the opposite order: press_chord super alt n,
# press_chord escape. Names: super alt ctrl shift escape return tab space up, a letter or a digit.
press_chord()
{
    local key codes=() code
    if [ "$wl_desktop" = sway ]; then
        # wtype, a virtual keyboard of the wlroots desktops: modifiers held (-M) around the last key (-k).
        local arguments=() releases=()
        for key in "${@:1:$#-1}"; do
            key=$(wtype_name "$key")
            arguments+=(-M "$key")
            releases=(-m "$key" "${releases[@]}")
        done
        wtype "${arguments[@]}" -k "$(wtype_name "${!#}")" "${releases[@]}" || fail "wtype could not press $*"
        return 0
    fi
    for key in "$@"; do
        code=$(evdev_code "$key") || fail "no key named $key"
        codes+=("$code")
    done
    for code in "${codes[@]}"; do
        hands_do key "$code" 1
    done
    for ((key = ${#codes[@]} - 1; key >= 0; key--)); do
        hands_do key "${codes[key]}" 0
    done
}
wtype_name()
{
    case $1 in
        super) echo logo ;;
        escape) echo Escape ;;
        return) echo Return ;;
        tab) echo Tab ;;
        space) echo space ;;
        up) echo Up ;;
        *) echo "$1" ;;
    esac
}
# The Linux (evdev) code of a key of a US keyboard.
evdev_codes="super=125 alt=56 ctrl=29 shift=42 escape=1 return=28 tab=15 space=57 up=103 1=2 2=3 3=4 4=5 5=6 6=7 7=8 8=9 9=10
0=11 q=16 w=17 e=18 r=19 t=20 y=21 u=22 i=23 o=24 p=25 a=30 s=31 d=32 f=33 g=34 h=35 j=36 k=37 l=38 z=44 x=45
c=46 v=47 b=48 n=49 m=50"
evdev_code()
{
    local entry
    for entry in $evdev_codes; do
        [ "${entry%=*}" = "$1" ] && echo "${entry#*=}" && return 0
    done
    return 1
}
# Types a line of lower-case letters, digits and spaces and presses Return: type_line TEXT. On wlroots
# desktops in one run of wtype, keys a few milliseconds apart (keys of separate runs close together can be
# lost as each run's keyboard comes and goes).
type_line()
{
    if [ "$wl_desktop" = sway ]; then
        wtype -d 20 -- "$1" && wtype -d 20 -k Return && return 0
        fail "wtype could not type $1"
    fi
    local i
    for ((i = 0; i < ${#1}; i++)); do
        case ${1:i:1} in
            ' ') press_chord space ;;
            *) press_chord "${1:i:1}" ;;
        esac
    done
    press_chord return
}

# Starts foot (on KWin, whose virtual output foot cannot take, native_window.py), a native Wayland window,
# on the whole desktop (mid-grey, so the black notch and its white
# icons stand out, and a desktop that draws no wallpaper has one), typing into $typed; waits until it
# holds the keyboard: what is typed reaches it. Its process is $native.
start_native_window()
{
    typed=$work/typed.txt
    : >"$typed"
    if [ "$wl_desktop" = kwin ]; then
        /usr/bin/python3 "$wayland_here/native_window.py" "${1:-native-window}" "$typed" >"$work/foot.log" 2>&1 &
    else
        foot --title "${1:-native-window}" --maximized -o colors.background=808080 -o colors.foreground=000000 \
            sh -c "stty -echo; cat > '$typed'" >"$work/foot.log" 2>&1 &
    fi
    native=$!
    journey_pids+=("$native")
    wait_for native_has_keyboard || fail_with_shot "the native window never got the keyboard: $(cat "$work/foot.log")"
}
# Whether what is typed reaches the native window: a key typed shows in $typed (a line of it, kept apart
# from what the journey types later).
native_has_keyboard()
{
    # sway's word on it: keys that wtype sends in runs close together are lost now and then there.
    if [ "$wl_desktop" = sway ]; then
        swaymsg -t get_seats | python3 -c 'import json, sys
sys.exit(0 if any(s.get("focus") for s in json.load(sys.stdin)) else 1)' || return 1
        swaymsg -t get_tree | python3 -c 'import json, sys
def focused(node):
    if node.get("focused"):
        return node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found = focused(child)
        if found:
            return found
node = focused(json.load(sys.stdin))
sys.exit(0 if node and node.get("app_id") == "foot" else 1)'
        return
    fi
    local before
    before=$(wc -c <"$typed")
    type_line k
    wait_for -t 2 sh -c "[ \$(wc -c <'$typed') -gt $before ]"
}

# The desktop as it shows, saved as $out/NAME.png: shot NAME. A rectangle of it: shot_area NAME X Y W H.
wayland_capture()
{
    case $wl_desktop in
        sway) grim "$1" ;;
        kwin) "$work/journey-shot" "$wayland_here/wayland_session.py" shot kwin "$1" ;;
        gnome) /usr/bin/python3 "$wayland_here/wayland_session.py" shot gnome "$1" ;;
    esac
}
shot() { wayland_capture "$out/$1.png"; }
shot_area()
{
    wayland_capture "$work/area.png" && "$magick" "$work/area.png" -crop "${4}x${5}+${2}+${3}" +repage "$out/$1.png"
}
screen_level()
{
    wayland_capture "$work/level.png" &&
        "$magick" "$work/level.png" -crop "1x1+$1+$2" -colorspace gray -format '%[fx:int(255*u)]' info:
}
screen_digest()
{
    wayland_capture "$work/digest.png" &&
        "$magick" "$work/digest.png" -crop "${3}x${4}+${1}+${2}" +repage rgb:- | md5sum | cut -d' ' -f1
}
brightness()
{
    wayland_capture "$work/brightness.png" &&
        "$magick" "$work/brightness.png" -crop "$1x$2+$3+$4" +repage -colorspace Gray -format '%[fx:mean]' info:
}

# Puts the pointer at X Y of the desktop in one move, as an absolute pointer does (a tablet, a virtual
# machine's or a remote desktop's pointer): XWayland then keeps the pointer's last place on an X11 window it
# goes straight off. The hands of KWin and sway move it so already; on GNOME a virtual pointer of the shell's
# own does (made through its Eval, which the journey's unsafe mode opens), its move handled once the shell
# has answered a call after it. The hands' relative moves on GNOME (pointer_to) no longer know where the
# pointer is after it. pointer_place X Y
pointer_place()
{
    if [ "$wl_desktop" != gnome ]; then
        pointer_to "$1" "$2"
        return
    fi
    local clutter=imports.gi.Clutter
    gnome_eval_is "(globalThis.lumrikJourneyPointer ??= $clutter.get_default_backend().get_default_seat()
        .create_virtual_device($clutter.InputDeviceType.POINTER_DEVICE))
        .notify_absolute_motion(imports.gi.GLib.get_monotonic_time(), $1, $2); true" true ||
        fail "GNOME Shell's virtual pointer did not move to $1 $2"
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.freedesktop.DBus.Peer.Ping >/dev/null || fail "GNOME Shell did not answer"
}
# Moves the pointer as a hand does, in small steps from X1 Y1 to X2 Y2 (pointer_place each): pointer_glide
# X1 Y1 X2 Y2 [STEP], STEP pixels apart at most (4 by default).
pointer_glide()
{
    local step=${5:-4}
    local dx=$(($3 - $1)) dy=$(($4 - $2)) steps i
    steps=$(((${dx#-} > ${dy#-} ? ${dx#-} : ${dy#-}) / step))
    [ "$steps" -ge 1 ] || steps=1
    for ((i = 1; i <= steps; i++)); do
        pointer_place $(($1 + dx * i / steps)) $(($2 + dy * i / steps))
    done
}
