# Shared by the end-to-end scripts: sourced with the script's own path and arguments. Re-runs the script on
# a virtual X display and a session bus of its own (so a copy of the program left by another script is
# never taken for a running one), gives it a private home, a log file and fail().
if [ -z "${LUMRIK_E2E_INNER:-}" ]; then
    if [ -n "${e2e_reads_frames:-}" ]; then
        # Xvfb keeps its screen in a file ($LUMRIK_E2E_FBDIR/Xvfb_screen0): frames are read from it.
        LUMRIK_E2E_FBDIR=$(mktemp -d)
        export LUMRIK_E2E_FBDIR LUMRIK_E2E_XVFB_ARGS="-fbdir $LUMRIK_E2E_FBDIR"
    fi
    export LUMRIK_E2E_INNER=1
    # XDG_SESSION_TYPE too: a journey started from a Wayland desktop still runs on its X server alone.
    unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
    # Journeys run side by side, each on a display that Xvfb numbers itself (on_xvfb.sh).
    exec dbus-run-session -- "$(dirname "${BASH_SOURCE[0]}")/on_xvfb.sh" \
        -s "-screen 0 ${LUMRIK_E2E_SCREEN:-1920x1080x24} ${LUMRIK_E2E_XVFB_ARGS:-}" "$0" "$@"
fi
work=$(mktemp -d)
trap 'note_unchecked_stop $?; unmount_within "$work"; rm -rf "$work"' EXIT
# A journey that stops on a failing command it does not check (set -e) says where as it ends; otherwise
# only what its programs print as the display goes away would show. The failing command and its line are
# noted in functions and subshells too (errtrace); a check's own failure (fail) says more itself.
set -o errtrace
trap 'journey_stopped_at="line $LINENO: $BASH_COMMAND (status $?)"' ERR
journey_failed=
note_unchecked_stop()
{
    # 77: the journey skipped itself.
    if [ "$1" -ne 0 ] && [ "$1" -ne 77 ] && [ -z "$journey_failed" ] && [ -n "${journey_stopped_at:-}" ]; then
        echo "FAIL: the journey stopped on an unchecked command, $journey_stopped_at"
    fi
}
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
# Desktop settings stay with the journey: the session bus's settings service (dconf) would write them into
# the home folder it was started with, the user's own. A journey that changes a desktop setting the program
# follows (with gsettings) sets GSETTINGS_BACKEND=keyfile, which keeps them under its own $XDG_CONFIG_HOME.
export GSETTINGS_BACKEND=memory
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Lumrik" && chmod 700 "$XDG_RUNTIME_DIR"
# What the session bus starts on demand (the accessibility bus launcher when a journey asks for its address
# before its own has taken the name, dconf) lives in the journey's folders and on its display too, never in
# the home of whoever started the bus: two journeys side by side would share one socket there, and the
# first to end would take it from the other.
dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR \
    GSETTINGS_BACKEND DISPLAY
# Python helpers leave no byte code in the source tree.
export PYTHONDONTWRITEBYTECODE=1
export QT_MESSAGE_PATTERN='%{category}: %{message}'
# The program's memory errors are reported to its end (ended_unclean), its leaks are not: the leak check
# stops every thread to read it, and threads still winding down after the program destroyed its services
# can crash that check (LeakSanitizer's "Tracer caught signal 11"). The unit test programs, which destroy
# the same instances at their end, check the leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
# The interface speaks English whatever the locale (the de_DE pass changes how numbers read, not the
# language); a journey that wants another language chooses it in the settings file.
export LANGUAGE=en
# No test reaches the internet: the market, stock and lyrics services point at a closed local port
# (a journey that serves one sets its own address after this).
for provider in COINBASE KRAKEN DEXSCREENER RELAY YAHOO_CHART YAHOO_SEARCH LRCLIB; do
    export "LUMRIK_${provider}_BASE_URL=http://127.0.0.1:9"
done
# So do the exchange-rate services.
export LUMRIK_FRANKFURTER_BASE_URL=http://127.0.0.1:9 LUMRIK_CURRENCY_API_URL=http://127.0.0.1:9 \
    LUMRIK_CURRENCY_API_FALLBACK_URL=http://127.0.0.1:9
# What market data writes at error or default level while its services cannot be reached, as they cannot
# here: each provider skipped after a failed request, an answer other than 2xx, the failed price update, the
# offline notice, the exchange-rate providers' failures and the stock data's. A terminal that must stay quiet
# is read without them: without_offline_market_lines (standard input to output).
without_offline_market_lines()
{
    grep -v -E 'com\.quorvanta\.app\.Crypto: (.* failed \(.*\); skipped for [0-9]+ s|.* answered [0-9]+|Price fetch failed: .*|Prices offline: notifying after [0-9]+ failed updates|.* rates failed: .*|.* rates are missing currencies)$' |
        grep -v -E 'com\.quorvanta\.app\.Stocks: (Yahoo \(.*\) failed: .*; resting [0-9]+ s|Stock relay failed: .*|Stock refresh failed \([0-9]+ in a row\): .*|Stock chart failed \([0-9]+ of [0-9]+\): .*)$' ||
        true
}
# The journeys' end (their EXIT trap): ends the given processes, waits for those the journey started (they
# may still write into $work as they end, and removing it meanwhile would fail), removes $work and the
# other given folders. end_journey [PID...] [-- FOLDER...]
end_journey()
{
    note_unchecked_stop $?
    local pids=() folders=() process
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        [ -n "$1" ] && pids+=("$1")
        shift
    done
    [ "${1:-}" = -- ] && shift && folders=("$@")
    # The program, when it still runs, ends first, as a session's end asks it to (SIGTERM), while the
    # display and the services it uses are still there: within the limit and with status 0, every
    # process-wide instance destroyed on the way.
    local program_status=
    if [ -n "${pid:-}" ] && kill -0 "$pid" 2>/dev/null; then
        program_status=0
        stop_process "$pid" || program_status=$?
    fi
    [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true
    for process in "${pids[@]}"; do
        # A process stuck in its own handler of the request (fluxbox can deadlock there) is killed.
        wait_for -t 10 process_ended "$process" || kill -KILL "$process" 2>/dev/null || true
        wait "$process" 2>/dev/null || true
    done
    local unclean
    unclean=$(ended_unclean "$program_status")
    if [ -n "$unclean" ] && [ -z "$journey_failed" ]; then
        echo "FAIL: the program did not end cleanly: $unclean"
        echo "--- log"
        cat "$log" 2>/dev/null
        unmount_within "$work"
        rm -rf "$work" "${folders[@]}"
        exit 1
    fi
    unmount_within "$work"
    rm -rf "$work" "${folders[@]}"
}
# Ends a process the journey started: SIGTERM, then SIGKILL when it is still there after ten seconds (a
# window manager or panel stuck in its own handler of the request), and waits for it; answers with its
# exit status. stop_process PID
stop_process()
{
    kill "$1" 2>/dev/null || true
    wait_for -t 10 process_ended "$1" || kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null
}
# What the program's end showed that it should not, empty when clean: a status other than 0 (when the
# journey's end stopped it; STATUS empty otherwise, or 127 for a copy the journey did not start itself,
# such as one the desktop started, whose status the shell cannot know), a report of the sanitizers
# anywhere in its log, an instance used after it was destroyed. ended_unclean [STATUS]
ended_unclean()
{
    if [ -n "$1" ] && [ "$1" -ne 0 ] && [ "$1" -ne 127 ]; then
        echo "exit status $1 after SIGTERM"
    fi
    grep -m 3 -E 'ERROR: AddressSanitizer: [a-z-]*(use-after|overflow|free|underflow)|runtime error:|used after the program destroyed it' \
        "$log" 2>/dev/null || true
}
# Lets go of what is mounted below a folder of the journey's (the desktop portal's document store, a FUSE
# file system in the runtime folder, which rm cannot remove). unmount_within FOLDER
unmount_within()
{
    local mount
    awk -v top="$1/" 'index($2 "/", top) == 1 { print $2 }' /proc/self/mounts | sort -r | while read -r mount; do
        fusermount3 -u "$mount" 2>/dev/null || fusermount -u "$mount" 2>/dev/null || umount "$mount" 2>/dev/null || true
    done
}
# Whether a process has ended (gone, or a zombie its parent has not waited for yet).
process_ended()
{
    local state
    state=$(ps -o stat= -p "$1") || return 0
    [[ $state == Z* ]]
}
log=$work/lumrik.log
fail()
{
    journey_failed=1
    echo "FAIL: $*"
    echo "--- log"
    cat "$log" 2>/dev/null
    exit 1
}
# The settings file the program reads at its start (a journey writes its own before it starts the program).
defaults=$XDG_CONFIG_HOME/Lumrik/defaults.conf
# The journey's screenshots: start_screenshots empties a folder named after the script beside where ctest
# runs it (or in LUMRIK_E2E_OUTPUT), $out; shot NAME saves the whole screen there as NAME.png, shot_area NAME
# X Y W H a rectangle of it. fail_with_shot fails with a screenshot of the screen as it was.
out=${LUMRIK_E2E_OUTPUT:-$PWD}/$(basename "$0" .sh)
start_screenshots() { rm -rf "$out" && mkdir -p "$out"; }

# A calendar collection of the journey's own (vdir layout): calendar_folder [COLOUR] makes
# $calendars/work, named Work; calendar_event UID TITLE START END [EXTRA] writes one event into it, EXTRA
# being further property lines (each ending in \r\n).
calendar_folder()
{
    calendars=$XDG_DATA_HOME/calendars
    mkdir -p "$calendars/work"
    printf 'Work\n' >"$calendars/work/displayname"
    [ -z "${1:-}" ] || printf '%s\n' "$1" >"$calendars/work/color"
}
calendar_event()
{
    printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Lumrik//e2e//EN\r\nBEGIN:VEVENT\r\nUID:%s\r\nSUMMARY:%s\r\nDTSTART:%s\r\nDTEND:%s\r\n%sEND:VEVENT\r\nEND:VCALENDAR\r\n' \
        "$1" "$2" "$3" "$4" "${5:-}" >"$calendars/work/$1.ics"
}
# A calendar file of 200 events whose repeat rules libical looks at for a fifth of a second each (a leap
# day every other year from the year 1, which none of them meets): reading it spends what a read may spend
# on one file. calendar_slow_rules PATH [NOTE], the note making a file of other bytes.
calendar_slow_rules()
{
    python3 - "$1" "${2:-}" <<'EOF'
import sys
events = "".join(f"BEGIN:VEVENT\r\nUID:slow-{i}\r\nSUMMARY:Slow {i}\r\nDTSTART:00010101T090000Z\r\n"
                 "DURATION:PT1H\r\nRRULE:FREQ=YEARLY;COUNT=2;INTERVAL=2;BYMONTH=2;BYMONTHDAY=29\r\n"
                 f"X-LUMRIK-NOTE:{sys.argv[2]}\r\nEND:VEVENT\r\n" for i in range(200))
with open(sys.argv[1], "w", newline="") as out:
    out.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + events + "END:VCALENDAR\r\n")
EOF
}
# Writes a calendar file with the command given and, once the program ($pid) has spent a fifth of a second
# of processor time since (it reads the file), sends it SIGTERM: it ends within a second, with status 0.
# sigterm_while_reading COMMAND...
sigterm_while_reading()
{
    local ticks asked took
    ticks=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    "$@"
    wait_for sh -c "[ \$(awk '{print \$14 + \$15}' /proc/$pid/stat) -gt $((ticks + 20)) ]" ||
        fail "no read began after the file was written"
    asked=$(microseconds)
    kill -TERM "$pid"
    wait_for -t 15 process_ended "$pid" || fail "still running 15 s after SIGTERM"
    took=$((($(microseconds) - asked) / 1000))
    echo "ended ${took} ms after SIGTERM"
    [ "$took" -le 1000 ] || fail "SIGTERM took ${took} ms to end the program"
    wait "$pid" || fail "exit status $?"
}
# The journey's clock in a fixed-offset zone (exported as TZ) where it is now between half past eight and
# half past nine, so that events laid from nine o'clock lie ahead today whatever the time of day, the first
# of them (at ten) at least half an hour ahead: no reminder of a meeting comes while a journey runs. $base is
# that nine o'clock, $base_epoch its seconds, and at MINUTES prints the UTC time that many minutes after it.
nine_oclock_zone()
{
    local now hour
    now=$(date +%s)
    hour=$((now / 3600 % 24))
    base_epoch=$((now - now % 3600))
    # In the second half of the hour it is now half past eight or later, and nine o'clock is the next hour.
    local nine=9
    if [ $((now % 3600)) -ge 1800 ]; then
        nine=8
        base_epoch=$((base_epoch + 3600))
    fi
    local east=$(((nine - hour + 24) % 24))
    [ "$east" -gt 12 ] && east=$((east - 24))
    if [ "$east" -gt 0 ]; then export TZ=Etc/GMT-$east; elif [ "$east" -lt 0 ]; then export TZ=Etc/GMT+$((-east)); else export TZ=Etc/GMT; fi
    base=$(date -d "@$base_epoch" +%Y-%m-%dT%H:00:00)
}
at() { date -u -d "@$((base_epoch + $1 * 60))" +%Y%m%dT%H%M%SZ; }
# Hovers the closed notch open on the calendar page and reads where the page stands once the notch is at
# rest (the page grows with the notch: its place is the last one logged): px py pw ph.
calendar_page_place() { grep 'Calendar page shown at' "$log" | tail -1 | sed 's/.*shown at //'; }
open_calendar_page()
{
    hover_notch
    wait_for grep -q 'Calendar page shown at' "$log" || fail_with_shot "hovering did not open the calendar page"
    read -r px py pw ph < <(settled_read "${notch_area[@]}" calendar_page_place) ||
        fail_with_shot "the calendar page kept moving"
    notch_settled
    echo "page at $px,$py ${pw}x$ph"
}
shot() { import -window root "$out/$1.png"; }
shot_area() { import -window root -crop "${4}x${5}+${2}+${3}" "$out/$1.png"; }
fail_with_shot() { shot failure || true; fail "$* (see $out/failure.png)"; }
# ImageMagick's own convert (a stand-in of the same name may come first on the path).
magick=/usr/bin/convert
[ -x "$magick" ] || magick=convert
# The brightness (0 black ... 255 white) of one pixel of a screenshot taken with shot: shot_level NAME X Y
shot_level() { "$magick" "$out/$1.png" -crop "1x1+$2+$3" +repage -format '%[fx:int(255*mean)]' info:; }
# The grey level (0 black ... 255 white) of one pixel of the last screenshot named now (shot now): a few
# pixels read from one moment. now_level X Y
now_level() { "$magick" "$out/now.png" -crop "1x1+$1+$2" -colorspace gray -format '%[fx:int(255*u)]' info:; }
# Mean brightness (0...1) of a rectangle of the screen: brightness W H X Y
brightness() { import -window root -crop "$1x$2+$3+$4" png:- | convert png:- -colorspace Gray -format '%[fx:mean]' info:; }
# How many lines of the log have the text: log_count TEXT; whether there are N of them: logged N TEXT
log_count() { grep -c "$1" "$log" || true; }
logged() { [ "$(log_count "$2")" -ge "$1" ]; }
# Lumrik logs its launch steps and the like at debug level, hidden by default: the scripts read them.
export QT_LOGGING_RULES='com.quorvanta.app.*.debug=true'

# Waits until a command succeeds, checking every tenth of a second: wait_for [-t SECONDS] COMMAND...
# The limit (default LUMRIK_E2E_WAIT, else 30 s) is generous so that a loaded machine passes too.
wait_for()
{
    local limit=${LUMRIK_E2E_WAIT:-30}
    if [ "${1:-}" = -t ]; then
        limit=$2
        shift 2
    fi
    local until=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$until" ] || return 1
        sleep 0.1 # the pace of the checks
    done
}

# Waits until a command succeeds while the program shows that it works towards it: the limit (that of
# wait_for) counts from the last change of what a progress command prints (how many frames it has analysed,
# say), so a slow machine that keeps going is waited for and one that has stopped is not:
# wait_progressing PROGRESS COMMAND...
wait_progressing()
{
    local progress=$1
    shift
    local limit=${LUMRIK_E2E_WAIT:-30} seen now until
    seen=$("$progress" 2>/dev/null) || true
    until=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        now=$("$progress" 2>/dev/null) || true
        if [ "$now" != "$seen" ]; then
            seen=$now
            until=$((SECONDS + limit))
        fi
        [ "$SECONDS" -lt "$until" ] || return 1
        sleep 0.1 # the pace of the checks
    done
}
# How many camera frames the program has analysed (each it logs at debug level).
frames_analysed() { grep -c "Frame analysed" "$log" || true; }

# The time in microseconds (bash's clock writes the locale's decimal separator: a comma under de_DE).
microseconds() { echo "${EPOCHREALTIME/[.,]/}"; }

# Waits until what a command prints has stopped changing, and prints it: the command runs every tenth of a
# second until it has printed the same non-empty output for LUMRIK_E2E_STILL seconds (0.3 by default: two
# reads or more), within the limit of wait_for. A journey reads a place, a size or a picture this way
# before it acts on it: wait_stable [-t SECONDS] COMMAND...
wait_stable()
{
    local limit=${LUMRIK_E2E_WAIT:-30}
    if [ "${1:-}" = -t ]; then
        limit=$2
        shift 2
    fi
    local until=$((SECONDS + limit)) still
    still=$(awk -v s="${LUMRIK_E2E_STILL:-0.3}" 'BEGIN { printf "%d", s * 1000000 }')
    local last='' now since=0
    while :; do
        now=$("$@" 2>/dev/null) || true
        if [ -z "$now" ] || [ "$now" != "$last" ]; then
            last=$now
            since=$(microseconds)
        elif [ $(($(microseconds) - since)) -ge "$still" ]; then
            printf '%s\n' "$now"
            return 0
        fi
        [ "$SECONDS" -lt "$until" ] || return 1
        sleep 0.1 # the pace of the reads
    done
}

# Prints what a command prints (a place read from the log) once both it and a rectangle of the screen have
# stopped changing, and the command still prints the same: a place logged while something moves is only
# right once what it is drawn in stands still. settled_read X Y W H COMMAND...
settled_read() { wait_stable read_at_rest "$@"; }
read_at_rest()
{
    local area=("$1" "$2" "$3" "$4") value
    shift 4
    value=$(wait_stable "$@") && wait_settled "${area[@]}" && [ "$("$@" 2>/dev/null)" = "$value" ] &&
        printf '%s\n' "$value"
}

# A digest of what a rectangle of the screen shows now: screen_digest X Y W H [HX HY HW HH]. Journeys that
# set e2e_reads_frames=1 read Xvfb's screen file, the others take a screenshot. A second rectangle, inside
# the first, is left out (painted over before the digest; always from a screenshot): a field that has the
# keyboard, where the caret blinks whatever else stands still.
screen_digest()
{
    if [ $# -eq 8 ]; then
        import -window root -crop "${3}x${4}+${1}+${2}" +repage miff:- |
            "$magick" miff:- -fill black \
                -draw "rectangle $(($5 - $1)),$(($6 - $2)) $(($5 - $1 + $7 - 1)),$(($6 - $2 + $8 - 1))" rgb:- |
            md5sum | cut -d' ' -f1
    elif [ -n "${LUMRIK_E2E_FBDIR:-}" ] && [ -s "$LUMRIK_E2E_FBDIR/Xvfb_screen0" ]; then
        "$(dirname "${BASH_SOURCE[0]}")/framebuffer.py" digest "$LUMRIK_E2E_FBDIR/Xvfb_screen0" "$@"
    else
        import -window root -crop "${3}x${4}+${1}+${2}" rgb:- | md5sum | cut -d' ' -f1
    fi
}

# Waits until a rectangle of the screen (but the one left out, as screen_digest leaves it) has stopped
# changing (an animation has settled, a list is laid out): wait_settled [-t SECONDS] X Y W H [HX HY HW HH]
wait_settled()
{
    local limit=()
    if [ "${1:-}" = -t ]; then
        limit=(-t "$2")
        shift 2
    fi
    wait_stable "${limit[@]}" screen_digest "$@" >/dev/null
}

# A person rests the pointer and looks whether anything happens: waits until a rectangle of the screen has
# stood still for SECONDS (what a timer of the program would change there has had its time, even when the
# program answers late): rest_still SECONDS X Y W H
rest_still() { LUMRIK_E2E_STILL=$1 wait_settled "${@:2}"; }

# Whether a rectangle of the screen shows something else than when DIGEST was taken of it (with the same
# rectangle left out): screen_changed DIGEST X Y W H [HX HY HW HH]
screen_changed() { [ "$(screen_digest "${@:2}")" != "$1" ]; }
# Waits until a rectangle of the screen shows something else than DIGEST (taken before an action) and has
# settled: what the action brought on is on the screen at rest.
# wait_redrawn [-t SECONDS] DIGEST X Y W H [HX HY HW HH]
wait_redrawn()
{
    local limit=()
    if [ "${1:-}" = -t ]; then
        limit=(-t "$2")
        shift 2
    fi
    wait_for "${limit[@]}" screen_changed "$@" && wait_settled "${limit[@]}" "${@:2}"
}

# The milliseconds since the last input on the display (MIT-SCREEN-SAVER).
x_idle_ms() {
    /usr/bin/python3 -c '
import ctypes, ctypes.util
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
xss = ctypes.cdll.LoadLibrary("libXss.so.1")
class Info(ctypes.Structure):
    _fields_ = [("window", ctypes.c_ulong), ("state", ctypes.c_int), ("kind", ctypes.c_int),
                ("til_or_since", ctypes.c_ulong), ("idle", ctypes.c_ulong), ("eventMask", ctypes.c_ulong)]
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
xss.XScreenSaverAllocInfo.restype = ctypes.POINTER(Info)
xss.XScreenSaverQueryInfo.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Info)]
display = x11.XOpenDisplay(None)
info = xss.XScreenSaverAllocInfo()
xss.XScreenSaverQueryInfo(display, x11.XDefaultRootWindow(display), info)
print(info.contents.idle)'
}
# Whether nobody has touched anything for MS milliseconds: idle_for MS
idle_for() { [ "$(x_idle_ms)" -ge "$1" ]; }
# Face unlock watches for someone coming back (the last of its watch lines in the log says so); input while
# a look runs is not a return: watching_for_return
watching_for_return() {
    [ "$(grep -o "Watching for input\|Stopped watching for input" "$log" | tail -1)" = "Watching for input" ]
}
# Nobody has touched anything for 2.5 s, and the lock is 3.5 s old (an earlier input is someone who never
# left): away_since LOCK_TIME (microseconds, as from microseconds)
away_since() { idle_for 2500 && [ $(($(microseconds) - $1)) -ge 3500000 ]; }
# The brightness (0 black ... 255 white) of one pixel of the screen: screen_level X Y
screen_level()
{
    if [ -n "${LUMRIK_E2E_FBDIR:-}" ] && [ -s "$LUMRIK_E2E_FBDIR/Xvfb_screen0" ]; then
        "$(dirname "${BASH_SOURCE[0]}")/framebuffer.py" pixel "$LUMRIK_E2E_FBDIR/Xvfb_screen0" "$1" "$2"
    else
        import -window root -crop "1x1+$1+$2" -colorspace gray -format '%[fx:int(255*u)]' info:
    fi
}
# The closed notch is drawn at the top centre (of a 1920-pixel screen) and stands still: it answers the
# pointer from then on.
closed_notch_shown() { [ "$(screen_level 960 2)" -lt 40 ] && wait_settled 560 0 800 40; }
# Whether the closed notch shows a price, on a fresh screenshot of the screen saved as FILE (a white desktop
# around the notch): some row across its right wing, from the display's centre on where the price is drawn,
# flips between dark and light many times with the digits of a price in it, once without text (the wing's
# edge against the desktop). closed_price_shows FILE
closed_price_shows()
{
    import -window root "$1"
    local y flips
    for y in 8 10 12 14 16 18 20; do
        flips=$("$magick" "$1" -crop "360x1+960+$y" +repage -colorspace gray -threshold 25% txt:- |
            awk 'NR > 1 { light = ($0 ~ /#FFFFFF|white|gray\(255\)/); if (NR > 2 && light != last) n++; last = light }
                 END { print n + 0 }')
        [ "$flips" -gt 6 ] && return 0
    done
    return 1
}
# Whether a pixel of the screen is dark (the notch's black) or grey (the journeys' grey desktop):
# is_dark X Y, is_grey X Y
is_dark() { [ "$(screen_level "$1" "$2")" -lt 40 ]; }
is_grey()
{
    local level
    level=$(screen_level "$1" "$2")
    [ "$level" -gt 100 ] && [ "$level" -lt 160 ]
}
# Xvfb's screen file of a journey that reads frames ($fb), and framebuffer.py's readings of frames:
# frame COMMAND ARGUMENTS... (see framebuffer.py)
fb=${LUMRIK_E2E_FBDIR:+$LUMRIK_E2E_FBDIR/Xvfb_screen0}
frame() { "$(dirname "${BASH_SOURCE[0]}")/framebuffer.py" "$@"; }
# The screen's top band no longer changes: two frames a moment apart are the same there.
top_still()
{
    cp "$fb" "$work/still.fb"
    sleep 0.2 # the moment between the two frames compared
    [ "$(frame differs "$work/still.fb" "$fb" 560 0 800 400)" -eq 0 ]
}
# The open notch (and what hangs below it) at the top centre: read and acted on once it stands still.
notch_area=(560 0 800 420)
notch_settled() { wait_settled "${notch_area[@]}" || fail_with_shot "the notch kept moving"; }
# A field that has the keyboard blinks its caret, whatever else stands still: while one has it, waits until
# the notch has stopped changing around the field's rectangle. notch_settled_around X Y W H
notch_settled_around() { wait_settled "${notch_area[@]}" "$@" || fail_with_shot "the notch kept moving"; }
notch_now() { screen_digest "${notch_area[@]}"; }
# Whether the notch is open or closed, told by its body left of the page (never under text, as a point in its
# rows may be): dark while it is open.
notch_open() { [ "$(screen_level 724 120)" -lt 60 ]; }
notch_closed() { [ "$(screen_level 724 120)" -gt 60 ]; }
# The pointer comes up from below onto the closed notch beside its centre, as a hand would: hovering opens it.
hover_notch() { xdotool mousemove 960 300 mousemove 1010 18; }

# Presses at X0 Y0 and carries what that grabs to X1 Y1 in twelve steps, as a hand would; there small moves
# keep a drag talking to what is under it until CHECK succeeds. The button stays down.
# carry X0 Y0 X1 Y1 CHECK...
carry()
{
    local x0=$1 y0=$2 x1=$3 y1=$4 step
    shift 4
    xdotool mousemove --sync "$x0" "$y0" mousedown 1
    for step in $(seq 1 12); do
        xdotool mousemove --sync $((x0 + (x1 - x0) * step / 12)) $((y0 + (y1 - y0) * step / 12))
    done
    carry_wiggle() { xdotool mousemove --sync $((x1 - 2)) "$y1" mousemove --sync $((x1 + 2)) "$y1"; "$@"; }
    wait_for carry_wiggle "$@"
}
# The drag source's window (tests/e2e/drag_source.cpp), its upper left corner: x y.
drag_source_place()
{
    xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name '^drag-source$' | head -1)" |
        awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'
}

# The window that has the keyboard, as the window manager tells (0x…).
active() { xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p'; }
terminal_active() { [ "$(active)" = "$terminal" ]; }
# The notch has the keyboard: the terminal the journey typed into has lost it.
notch_has_keyboard() { ! terminal_active; }
# The first window that shows with exactly the title given (its decimal id), and whether one shows:
# window_of TITLE, window_named TITLE
window_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
window_named() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
# Waits until a window shows with exactly the title given and sets $found_window to its decimal id. A
# window that goes while xdotool walks the window tree (a menu closing) ends that search with BadWindow:
# it is asked again. find_window TITLE
found_window=
window_found() { found_window=$(window_of "$1") && [ -n "$found_window" ]; }
find_window() { wait_for window_found "$1"; }
# Brings a window (0x… or decimal) to the front and waits until the window manager says it has the keyboard.
# The request is sent again while waiting: a window manager busy with something else (a key chain of its
# own, say) may drop one, and `xdotool windowactivate --sync` would then wait for ever.
activate_window() { wait_for activation_asked "$(printf '0x%x' "$(($1))")"; }
activation_asked() { xdotool windowactivate "$1" 2>/dev/null; [ "$(active)" = "$1" ]; }

# A stand-in maker site over HTTPS on 127.0.0.1 (remote_site.py) serving the files in $work/site, with a
# certificate made here ($work/tls-cert.pem: the test build trusts it through LUMRIK_TEST_CA). Call
# make_site_certificate first, start_maker_site once the site's files are in place (with ${server:+"$server"}
# in the journey's end): $server is the server's process, $origin its address, and what it was asked is
# listed in $work/requests.
make_site_certificate()
{
    mkdir -p "$work/site"
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=127.0.0.1 \
        -addext subjectAltName=IP:127.0.0.1 -keyout "$work/tls-key.pem" -out "$work/tls-cert.pem" 2>/dev/null
}
start_maker_site()
{
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/remote_site.py" "$work/port" "$work/requests" "$work/site" \
        "$work/tls-cert.pem" "$work/tls-key.pem" &
    server=$!
    wait_for test -s "$work/port" || fail "the site did not start"
    origin=https://127.0.0.1:$(cat "$work/port")
}

# Serves the market services' wire samples on 127.0.0.1 (wire_server.py) and points the named providers at
# them: serve_wire_samples [--synthetic-coins] PROVIDER... (COINBASE, YAHOO_CHART, ...); options go to the
# server. The server's process is $server, its address $origin; the paths it was asked for are listed in
# $work/requests.
serve_wire_samples()
{
    local options=()
    while [ "${1:-}" != "${1#--}" ]; do
        options+=("$1")
        shift
    done
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/wire_server.py" "$work/port" "$work/requests" "${options[@]}" &
    server=$!
    wait_for test -s "$work/port" || { kill "$server"; fail "the wire sample server did not start"; }
    origin=http://127.0.0.1:$(cat "$work/port")
    local provider
    for provider in "$@"; do
        export "LUMRIK_${provider}_BASE_URL=$origin"
    done
}

# Starts the window manager (openbox) and waits until it runs: it has named its check window (before that,
# xprop answers "no such atom on any window", and a window mapped meanwhile may never be managed); its
# process is $wm.
start_openbox()
{
    openbox >"$work/openbox.log" 2>&1 &
    wm=$!
    wait_for sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
        fail "openbox did not start: $(cat "$work/openbox.log")"
}

# Starts xfwm4 (its compositor off) with its focus-stealing prevention on, as a user sets it under Window
# Manager Tweaks › Focus (a request for the keyboard older than the focused window's user time then only
# marks the window as wanting attention), and waits until it runs; its process is $wm.
start_xfwm4()
{
    command -v xfwm4 >/dev/null || fail "xfwm4 is not installed"
    xfwm4 --compositor=off >"$work/xfwm4.log" 2>&1 &
    wm=$!
    wait_for sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
        fail "xfwm4 did not start: $(cat "$work/xfwm4.log")"
    xfconf-query -c xfwm4 -p /general/prevent_focus_stealing -n -t bool -s true ||
        fail "xfconf took no focus-stealing setting"
    prevents() { [ "$(xfconf-query -c xfwm4 -p /general/prevent_focus_stealing)" = true ]; }
    wait_for prevents || fail "xfwm4's focus-stealing prevention did not come on"
}

# Starts an xterm titled $1 at the bottom left, running the shell command $2, and once the window manager
# shows it (a click before goes nowhere) clicks into it as a user would; waits until it has the keyboard.
# Its window is $terminal (0x…), its process $terminal_pid.
start_terminal()
{
    xterm -geometry 80x12+80+640 -title "$1" -e sh -c "$2" &
    terminal_pid=$!
    wait_for xdotool search --onlyvisible --name "$1" || fail "no terminal"
    terminal=$(printf '0x%x' "$(xdotool search --onlyvisible --name "$1" | head -1)")
    xdotool mousemove --sync 300 720 click 1
    wait_for terminal_active || fail "the terminal never got the keyboard (active $(active))"
}

# The status icon: the program's small window that the tray host embeds (x y width height), once it shows
# (the host may hold it unmapped a while after taking it in, and a click then goes to the host).
icon_geometry()
{
    local id x y w h
    read -r id x y w h < <(xwininfo -root -tree | awk '/"Lumrik": \("lumrik" "Lumrik"\)/ {
        split($5, size, /[x+]/); split($6, at, /\+/)
        if (size[1] < 64) { print $1, at[2], at[3], size[1], size[2]; exit }
    }')
    [ -n "${id:-}" ] && xwininfo -id "$id" | grep -q 'IsViewable' && echo "$x $y $w $h"
}
# The icon shows, drawn and at rest: it takes clicks.
icon_shows()
{
    local geometry
    # shellcheck disable=SC2086 # the geometry is four numbers
    geometry=$(icon_geometry) && [ -n "$geometry" ] && wait_settled $geometry
}
# The windows of the program ($pid) that show, one id a line.
shown_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort; }
# The program's menu that shows, if one does: a window of its own that the window manager leaves alone
# (override-redirect), larger than the status icon. Another window of the program (the notch panel coming
# up late) is never taken for it.
shown_menu()
{
    local window
    for window in $(shown_windows); do
        xwininfo -id "$window" 2>/dev/null | awk '/Width:/ {w=$2} /Override Redirect State:/ {o=$4}
            END {exit !(o == "yes" && w >= 64)}' && echo "$window" && return 0
    done
    return 1
}
# Where a window is on the screen and its size: window_geometry ID prints x y width height.
window_geometry()
{
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2}
        /Height:/ {h=$2} END {print x, y, w, h}'
}
# Whether the status menu shows, drawn and at rest: keys sent before it is up go elsewhere.
menu_shows()
{
    local menu x y w h
    menu=$(shown_menu) || return 1
    read -r x y w h < <(window_geometry "$menu")
    wait_settled "$x" "$y" "$w" "$h"
}

# Opens the status menu of the program ($pid), waits until it shows, and picks an entry counted from the
# bottom (1 is Quit Lumrik). The open menu holds the keyboard, so the keys reach it in order.
# Opens the status menu's Keep Awake entry (the second one that takes the keyboard) and its submenu, whose
# first entry then has the keyboard; returns 1 when the menu or the submenu did not show.
open_keep_awake_submenu()
{
    wait_for icon_shows || return 1
    local ix iy iw ih
    read -r ix iy iw ih < <(icon_geometry)
    xdotool mousemove --sync $((ix + iw / 2)) $((iy + ih / 2)) click 3
    wait_for menu_shows || return 1
    xdotool key Down Down Right
    submenu_shows() { [ "$(shown_windows | while read -r w; do xwininfo -id "$w" | grep -q 'Override Redirect State: yes' && echo "$w"; done | wc -l)" -ge 2 ]; }
    wait_for submenu_shows
}

tray_pick_from_bottom()
{
    wait_for icon_shows || fail "no status icon in the tray"
    # Read once it stands still: the tray host may take the icon in afresh (a compositor came or went).
    local geometry ix iy iw ih
    geometry=$(wait_stable icon_geometry) || fail "the status icon did not come to rest in the tray"
    read -r ix iy iw ih <<<"$geometry"
    xdotool mousemove --sync $((ix + iw / 2)) $((iy + ih / 2)) click 3
    wait_for menu_shows || fail "the status menu did not open"
    # The program answered the click: nothing has ended it before an entry is picked.
    ! grep -q 'Termination step' "$log" || fail "the program quit before an entry of its menu was picked"
    local keys=()
    for _ in $(seq 1 "$1"); do
        keys+=(Up)
    done
    xdotool key "${keys[@]}" Return
}

# Opens the settings window through the tray menu's Settings… (second entry from the bottom) of the program
# ($pid); its window id is then in $settings.
open_settings_from_tray()
{
    tray_pick_from_bottom 2
    find_window "Lumrik Settings" || fail "Settings… did not open the window"
    settings=$found_window
}

# Where the settings window logged a control's place ("Settings control NAME at X Y"), and whether it has.
place() { grep "Settings control $1 at" "$log" | tail -1 | awk '{print $(NF-1), $NF}'; }
place_shows() { [ -n "$(place "$1")" ]; }
place_y() { place "$1" | awk '{print $2}'; }
# The settings window ($settings) has gone from the screen.
settings_gone() { ! xwininfo -id "$settings" | grep -q "IsViewable"; }
# A text of the interface in the journey's language ($language, English when unset), as its catalogue has it,
# with its placeholders %1, %2 ... filled:
# translated TEXT [ARG...]
translated()
{
    local text=$1 n=1
    if [ "${language:-en}" != en ]; then
        text=$(/usr/bin/python3 -c 'import sys, xml.etree.ElementTree as tree
for message in tree.parse(sys.argv[1]).iter("message"):
    if message.findtext("source") == sys.argv[2] and (message.findtext("translation") or "").strip():
        print(message.findtext("translation")); break
else:
    print(sys.argv[2])' "$(dirname "${BASH_SOURCE[0]}")/../../resources/translations/lumrik_$language.ts" "$1")
    fi
    shift
    for arg in "$@"; do
        text=${text//%$n/$arg}
        n=$((n + 1))
    done
    printf '%s\n' "$text"
}
# The program as a package lays it out, in a prefix with its desktop entry (Launch at login is offered by an
# installed copy only): install_copy BINARY sets $prefix (the program is $prefix/bin/lumrik) and $autostart,
# the autostart entry it writes.
install_copy()
{
    prefix=$work/prefix
    mkdir -p "$prefix/bin" "$prefix/share/applications"
    cp "$1" "$prefix/bin/lumrik"
    printf '[Desktop Entry]\nType=Application\nName=Lumrik\nExec=%s\n' "$prefix/bin/lumrik" \
        >"$prefix/share/applications/com.quorvanta.app.desktop"
    autostart=$XDG_CONFIG_HOME/autostart/com.quorvanta.app.desktop
}
# The desktop asks for no animation, as many who use a screen reader do (its GSettings in the journey's own
# keyfile): a window's backdrop stands still, so that what changes at a Tab stop is the ring.
ask_for_no_animation()
{
    export GSETTINGS_BACKEND=keyfile
    mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
    printf '[org/gnome/desktop/interface]\nenable-animations=false\n' >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
}
# A value of the settings file as its text ("unset" when there is none; true and false in lower case), and
# whether it is that text: stored KEY, stored_is KEY TEXT
stored()
{
    python3 -c 'import json, sys
v = json.load(open(sys.argv[1])).get(sys.argv[2])
print("unset" if v is None else str(v).lower())' "$defaults" "$1" 2>/dev/null
}
stored_is() { [ "$(stored "$1")" = "$2" ]; }
# Clicks the settings sidebar's entry of a section, named without spaces (Crypto, LockScreen, Extras,
# AppleIntelligence ...), where the sidebar says it is drawn. click_sidebar SECTION
click_sidebar()
{
    local x y
    wait_for place_shows "sidebar.$1" || return 1
    read -r x y < <(place "sidebar.$1")
    xdotool mousemove --sync "$x" "$y" click 1
}
# The same, then waits until the control named shows on its page. open_settings_section SECTION CONTROL
open_settings_section() { click_sidebar "$1" && wait_for place_shows "$2"; }
# Opens the settings window from the tray and its Notifications & HUDs page, until the control named shows;
# the window's corner is then in $wx $wy. open_notifications_settings CONTROL
open_notifications_settings()
{
    open_settings_from_tray
    read -r wx wy _ _ < <(window_geometry "$settings")
    open_settings_section Notifications "$1"
}

# The guided tour's last placement as the program logged it: the spotlight's x y w h, then the card's.
tour_placement()
{
    grep "Tour spotlight at" "$log" | tail -1 |
        sed 's/.*Tour spotlight at \([-0-9 ]*\), card at \([-0-9 ]*\)$/\1 \2/'
}
# Clicks the tour's card where it holds no button (its top edge) and waits until the program has the
# keyboard (a key sent before would reach the window that had it): the tour's keys then reach the overlay.
click_tour_card()
{
    local sx sy sw sh cx cy cw ch
    read -r sx sy sw sh cx cy cw ch < <(tour_placement)
    xdotool mousemove --sync $((cx + cw / 2)) $((cy + 6)) click 1
    wait_for program_has_keyboard ||
        fail_with_shot "a click on the tour's card did not take the keyboard (it is with $(xdotool getwindowfocus getwindowpid 2>&1), the program is $pid)"
}
# Whether a window of the program ($pid) has the keyboard: the X server's input focus, whatever the window
# manager says is active.
program_has_keyboard() { [ "$(xdotool getwindowfocus getwindowpid 2>/dev/null)" = "$pid" ]; }
# The first-run window's steps: mark_log marks the log's end, onboarding_shows STEP says whether the window
# has logged showing STEP since (a page's button may share its text with one of an earlier page).
log_from=1
mark_log() { log_from=$(($(wc -l <"$log") + 1)); }
onboarding_shows() { tail -n "+$log_from" "$log" | grep -q "Onboarding $1 at"; }
# Clicks a button or choice of the first-run window where it logged its place ("button TEXT", "choice NAME"),
# once that and the window (its corner and size in $wx $wy $ww $wh) stand still: first_run_press WHAT
first_run_place() { grep "Onboarding $1 at" "$log" | tail -1 | awk '{print $(NF-1), $NF}'; }
first_run_press()
{
    local at
    at=$(settled_read "$wx" "$wy" "$ww" "$wh" first_run_place "$1") && [ -n "$at" ] || fail_with_shot "no $1"
    # shellcheck disable=SC2086 # two numbers
    xdotool mousemove --sync $at click 1
}

# Where the program logged the centre of a banner's button, of a navigation icon of the open notch, of a tile
# of the file tray (x y), and whether a banner has the button: banner_button_at TEXT, banner_has_button TEXT,
# nav_icon_at NAME, tray_tile_at NAME
banner_button_at() { grep "Banner button $1 at" "$log" | tail -1 | awk '{print $(NF-1), $NF}'; }
banner_has_button() { [ -n "$(banner_button_at "$1")" ]; }
nav_icon_at() { grep "Navigation icon $1 at" "$log" | tail -1 | awk '{print $(NF-1), $NF}'; }
tray_tile_at() { grep "Tray tile $1 at" "$log" | tail -1 | awk '{print $(NF-1), $NF}'; }
# The coin strip (of the coins, markets or stocks page) as it logged itself last, and where its add button is (x y).
coin_strip_line() { grep 'Coin strip:' "$log" | tail -1; }
coin_add_place() { coin_strip_line | sed -n 's/.*add@\([0-9-]*\),\([0-9-]*\).*/\1 \2/p'; }
# A person's drag with the button held down: from X Y, DX to the side in STEPS equal steps at a hand's pace
# (the pause is the person's, not a wait): hand_drag X Y DX STEPS
hand_drag()
{
    local step
    for ((step = 1; step <= $4; step++)); do
        xdotool mousemove --sync $(($1 + $3 * step / $4)) "$2"
        sleep 0.05 # not a wait: the pace of the person's drag
    done
}

# The clipboard's text; the y of row N (0 the newest, 22 points each below the header) of the open notch's
# clipboard list.
clip() { xclip -selection clipboard -o 2>/dev/null; }
# A copy made in another program (xclip), waited for until the program has kept it: copy_kept TEXT
copy_kept()
{
    local next=$(($(grep -c 'Clipboard kept' "$log" || true) + 1))
    printf '%s' "$1" | xclip -selection clipboard
    wait_for sh -c "[ \$(grep -c 'Clipboard kept' '$log') -ge $next ]" || fail "copy $next was not kept"
}
clipboard_row_y() { echo $((${bar_top:-0} + 42 + 12 + 16 + 6 + 22 * $1 + 11)); }
# The list column holds text (white on black) in a band of rows: has_rows Y HEIGHT
has_rows() { awk -v m="$(brightness 250 "$2" 930 "$1")" 'BEGIN { exit !(m > 0.03) }'; }
# On the 1920-point screen the rows end at x 1183 and a row's pin is at 1125 (58 points before their end):
# whether row N shows its pin (even the faint outline of an unpinned one), pin_drawn N.
pin_x=1125
pin_drawn() { awk -v m="$(brightness 12 16 $((pin_x - 6)) $(($(clipboard_row_y "$1") - 8)))" 'BEGIN { exit !(m > 0.015) }'; }

# Whether trayer, the tray host of the scripts, has its panel up. The tree is read whole before it is
# searched: grep -q would stop reading at the panel, and xwininfo, still writing, would end on a broken pipe,
# which the journeys' pipefail takes for a failed check (once openbox has framed the panel, the tree is
# longer than a pipe takes in one write).
tray_ready()
{
    local tree
    tree=$(xwininfo -root -tree) && [[ $tree == *'"panel": ("panel" "trayer")'* ]]
}

# Runs a program in the background until a check succeeds, starting it again whenever it ended before
# then (an X client the display turned away), up to the limit; its output goes to $work/NAME.log and its
# process id is in $last_started. start_until NAME CHECK PROGRAM [ARGUMENTS...]
start_until()
{
    local name=$1 check=$2
    shift 2
    local until=$((SECONDS + ${LUMRIK_E2E_WAIT:-30}))
    last_started=
    until "$check" >/dev/null 2>&1; do
        if [ -z "$last_started" ] || ! kill -0 "$last_started" 2>/dev/null; then
            "$@" >>"$work/$name.log" 2>&1 &
            last_started=$!
        fi
        [ "$SECONDS" -lt "$until" ] ||
            fail "$name did not show: $(cat "$work/$name.log"); $(pgrep -a "$1"); $(xwininfo -root -children 2>&1 | tail -n +6)"
        sleep 0.1 # the pace of the checks
    done
}

# Starts xlogo with the given arguments and waits until its window shows; its process id is in $desktop.
desktop_shows() { xdotool search --onlyvisible --class xlogo; }
start_desktop()
{
    start_until desktop desktop_shows xlogo "$@"
    desktop=$last_started
}

# Starts status-notifier-watcher, the StatusNotifier panels' watcher, on the session bus and waits until it
# holds its name; its process is $watcher. The journey skips (77) where it is not installed.
start_notifier_watcher()
{
    command -v status-notifier-watcher >/dev/null || { echo "status-notifier-watcher is not installed"; exit 77; }
    status-notifier-watcher >"$work/watcher.log" 2>&1 &
    watcher=$!
    wait_for dbus_name_owned org.kde.StatusNotifierWatcher || fail "status-notifier-watcher did not start"
}
dbus_name_owned()
{
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        "string:$1" | grep -q 'boolean true'
}

# Starts trayer, the tray host, as a panel on the top edge (or the edge given) and waits until the panel is
# up; its process id is in $tray_pid.
start_trayer()
{
    start_until trayer tray_ready trayer --edge "${1:-top}" --align right --widthtype pixel --width 120 \
        --heighttype pixel --height "$([ "${1:-top}" = top ] && echo 24 || echo 28)"
    tray_pid=$last_started
}

# A music player on the session bus (tests/e2e/fake_mpris.py) playing TITLE by ARTIST with the fixture
# cover; it counts as music by its desktop entry (Audio) and appends every call it gets to CALLS. Its
# process is $player. start_music_player CALLS TITLE ARTIST
start_music_player()
{
    mkdir -p "$XDG_DATA_HOME/applications"
    printf '[Desktop Entry]\nType=Application\nName=Fake Player\nExec=true\nCategories=AudioVideo;Audio;Player;\n' \
        >"$XDG_DATA_HOME/applications/fakeplayer.desktop"
    : >"$1"
    local here
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    /usr/bin/python3 "$here/fake_mpris.py" "$1" "$2" "$3" "file://$(cd "$here/../fixtures/music" && pwd)/cover.png" &
    player=$!
    wait_for dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetNameOwner string:org.mpris.MediaPlayer2.fakeplayer || fail "the player did not start"
}

# A system bus of the journey's own (a second dbus-daemon), exported as DBUS_SYSTEM_BUS_ADDRESS before the
# program starts, so system services are python-dbusmock stand-ins; its process is $system_bus.
start_system_bus()
{
    local address_file=$work/system-bus.address
    dbus-daemon --session --nofork --print-address=3 3>"$address_file" &
    system_bus=$!
    wait_for test -s "$address_file" || fail "the private system bus did not start"
    DBUS_SYSTEM_BUS_ADDRESS=$(head -1 "$address_file")
    export DBUS_SYSTEM_BUS_ADDRESS
}
# python-dbusmock's logind on that bus, holding this process's session c1 (exported as XDG_SESSION_ID) with a
# screen locker that follows logind: the session's Unlock clears LockedHint. Its process is $logind; the
# session's path is $session; login1 PATH METHOD [ARGS...] calls it. start_logind_mock
login1() { gdbus call --system --dest org.freedesktop.login1 --object-path "$1" --method "${@:2}"; }
start_logind_mock()
{
    /usr/bin/python3 -m dbusmock --system -t logind >"$work/logind.log" 2>&1 &
    logind=$!
    local manager=/org/freedesktop/login1
    session=$manager/session/c1
    wait_for login1 $manager org.freedesktop.login1.Manager.ListSessions || fail "the logind stand-in did not start"
    login1 $manager org.freedesktop.DBus.Mock.AddSession c1 seat0 "$(id -u)" "$(id -un)" true >/dev/null
    login1 "$session" org.freedesktop.DBus.Mock.AddMethod org.freedesktop.login1.Session Unlock '' '' \
        "self.UpdateProperties('', {'LockedHint': dbus.Boolean(False)}); self.EmitSignal('', 'Unlock', '', [])" >/dev/null
    export XDG_SESSION_ID=c1
}
# Locks and unlocks that session as a screen locker does: its LockedHint and its Lock signal; the locker's own
# unlock clears LockedHint and sends the session's Unlock signal (no call of Unlock: the stand-in counts those
# as the program's).
lock_session()
{
    login1 "$session" org.freedesktop.login1.Session.SetLockedHint true >/dev/null
    login1 "$session" org.freedesktop.login1.Session.Lock >/dev/null
}
locker_unlocks()
{
    login1 "$session" org.freedesktop.login1.Session.SetLockedHint false >/dev/null
    login1 "$session" org.freedesktop.DBus.Mock.EmitSignal org.freedesktop.login1.Session Unlock '' '[]' >/dev/null
}
# python-dbusmock's upower on that bus, with the daemon's properties given as JSON (e.g. '{"OnBattery": true}');
# its process is $upower. start_upower_mock [PARAMETERS]
start_upower_mock()
{
    local parameters='{}'
    [ $# -gt 0 ] && parameters=$1
    /usr/bin/python3 -m dbusmock --system -t upower -p "$parameters" >"$work/upower.log" 2>&1 &
    upower=$!
    wait_for gdbus call --system --dest org.freedesktop.UPower --object-path /org/freedesktop/UPower \
        --method org.freedesktop.DBus.Properties.Get org.freedesktop.UPower OnBattery ||
        fail "the upower stand-in did not start: $(cat "$work/upower.log")"
}
# Calls a method of the upower stand-in (its mock interface, or another interface named in full) with
# GVariant-text arguments: upower_call METHOD ARG...
upower_call()
{
    local method=$1
    shift
    [[ $method == *.* ]] || method=org.freedesktop.DBus.Mock.$method
    gdbus call --system --dest org.freedesktop.UPower --object-path /org/freedesktop/UPower --method "$method" "$@"
}
# A sound server of the journey's own with null sinks, each given as NAME=DESCRIPTION (the first is the
# default); its process is $sound_server. start_sound_server NAME=DESCRIPTION...
start_sound_server()
{
    local loads=() sink
    for sink in "$@"; do
        loads+=(--load="module-null-sink sink_name=${sink%%=*} sink_properties=device.description=${sink#*=}")
    done
    pulseaudio --daemonize=no -n --exit-idle-time=-1 -F /dev/null --load=module-native-protocol-unix \
        "${loads[@]}" >"$work/pulseaudio.log" 2>&1 &
    sound_server=$!
    wait_for pactl info || fail "the sound server did not start: $(cat "$work/pulseaudio.log")"
    pactl set-default-sink "${1%%=*}"
}

# The Secret Service: a login keyring made and unlocked in the journey's home ($keyring is its process).
start_keyring()
{
    printf pw | gnome-keyring-daemon --foreground --unlock --components=secrets >"$work/keyring.log" 2>&1 &
    keyring=$!
    wait_for secrets_up || fail "gnome-keyring did not start"
}
secrets_up()
{
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner org.freedesktop.secrets | grep -q true
}
# How many saved faces the keyring holds.
face_items() { secret-tool search --all service com.quorvanta.app.faceunlock 2>&1 | grep -c "^attribute.account = template-v2" || true; }
# The camera plays the pictures of another folder from its next look on (the link $frames is replaced at
# once): camera_plays FOLDER
camera_plays()
{
    ln -sfn "$1" "$frames.next"
    mv -Tf "$frames.next" "$frames"
}
# How often the program has asked logind to unlock the session ($session).
unlock_calls()
{
    login1 "$session" org.freedesktop.DBus.Mock.GetMethodCalls Unlock | grep -o 'uint64 [0-9]*' | wc -l
}

# The system's password check of this account through pam_wrapper's module $module: a service folder $pam
# whose only password, $password, is one only the journey knows.
make_password_check()
{
    password=journeylogin4711
    pam=$work/pam
    mkdir -p "$pam"
    printf 'auth required %s passdb=%s\naccount required %s passdb=%s\n' "$module" "$pam/passdb" "$module" \
        "$pam/passdb" >"$pam/lumrik"
    printf '%s:%s:lumrik\n' "$(id -un)" "$password" >"$pam/passdb"
}

# The camera's pictures of a head turning round (from the portraits, $portraits) in the folder $frames.
make_turning_head()
{
    frames=$work/frames
    mkdir -p "$frames"
    "$LUMRIK_E2E_TURNING_HEAD" "$portraits/grace_hopper.jpg" "$(dirname "${BASH_SOURCE[0]}")/../fixtures/turning_head.txt" \
        "$frames" || fail "the turning head could not be drawn"
}
