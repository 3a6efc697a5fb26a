#!/usr/bin/env bash
# Checks the program a release build makes (scripts/run.sh's configuration, in its tree build/release) for the
# test hooks of the journeys and benchmarks: none of their variable names may be in it (strings), and started
# headless with every hook set, pointing at a listener on 127.0.0.1, it may ask that listener nothing.
# Usage: scripts/check_release.sh [PROGRAM]   (with PROGRAM that program is checked and nothing is built)
# LUMRIK_CHECK_SECONDS sets how long the started program is watched (default 20). Needs unshare (an
# unprivileged network namespace) and ip (iproute2, in "scripts/deps.sh test").
set -euo pipefail
watch_only=0
if [ "${1:-}" = --started-in-namespace ]; then
    # Part 2 alone, inside a network namespace of its own (below): only the loopback, nothing reaches out.
    watch_only=1
    shift
    ip link set lo up
fi
[ $# -gt 0 ] && program=$(realpath "$1")
cd "$(dirname "$0")/.."
self=$PWD/scripts/check_release.sh
if [ $# -eq 0 ]; then
    scripts/deps.sh run
    SECONDS=0
    cmake -S . -B build/release -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DLUMRIK_BUILD_TESTS=OFF
    cmake --build build/release --target lumrik
    echo "== release build: ${SECONDS} s"
    program=build/release/src/lumrik
fi
[ -x "$program" ] || { echo "check_release: no program at $program" >&2; exit 2; }
status=0
mapfile -t hooks < <(grep -o '"LUMRIK_[A-Z0-9_]*"' src/common/TestHooks.cpp | tr -d '"' | sort -u)
[ "${#hooks[@]}" -gt 10 ] || { echo "check_release: the hooks' list in src/common/TestHooks.cpp is gone" >&2; exit 2; }
if [ "$watch_only" = 0 ]; then

# 1. No hook's name in the program. The hooks' list names every variable; any LUMRIK_TEST_ name counts too.
names=$(strings -a "$program" | grep -oE 'LUMRIK_[A-Z0-9_]+' | sort -u || true)
found=$(printf '%s\n' "$names" | { grep -Fx -f <(printf '%s\n' "${hooks[@]}") -e LUMRIK_TEST_HOOKS || true; }
    printf '%s\n' "$names" | { grep '^LUMRIK_TEST_' || true; })
found=$(printf '%s\n' "$found" | sed '/^$/d' | sort -u)
if [ -n "$found" ]; then
    echo "FAIL: $program names test hooks:" $found
    status=1
else
    echo "ok: none of the ${#hooks[@]} hooks' names is in $program"
fi
# The program is started in a network namespace with the loopback alone (an unprivileged user namespace):
# what it may ask of public services on its own never leaves the machine.
if ! unshare -rn true 2>/dev/null; then
    echo "check_release: no network namespace (unshare -rn) for the started program" >&2
    exit 2
fi
unshare -rn -- "$self" --started-in-namespace "$program" || status=1
exit "$status"
fi

# 2. Started with every hook set, the program asks none of the addresses they give. A listener on a free
# port of 127.0.0.1 writes a line for each connection; the program runs headless in a home of its own, past
# its first run, with prices on (with the hooks it asks the maker's site and the price services at start).
work=$(mktemp -d)
listener_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill -- -"$program_pid" 2>/dev/null || true
    [ -n "$listener_pid" ] && kill "$listener_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work" 2>/dev/null || true
}
trap cleanup EXIT
python3 - "$work" <<'EOF' &
import socket, sys, os
work = sys.argv[1]
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(16)
with open(os.path.join(work, "port.tmp"), "w") as f:
    f.write(str(server.getsockname()[1]))
os.rename(os.path.join(work, "port.tmp"), os.path.join(work, "port"))
while True:
    connection, _ = server.accept()
    with open(os.path.join(work, "asked"), "a") as f:
        f.write("connection\n")
    connection.close()
EOF
listener_pid=$!
for _ in $(seq 1 100); do
    [ -s "$work/port" ] && break
    sleep 0.1
done
[ -s "$work/port" ] || { echo "check_release: the listener did not start" >&2; exit 2; }
origin="http://127.0.0.1:$(cat "$work/port")"
mkdir -p "$work/config/Lumrik" "$work/data" "$work/cache" "$work/runtime" "$work/frames" "$work/pam"
chmod 700 "$work/runtime"
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": true,\n  "cryptoShowInClosedNotch": true\n}\n' \
    >"$work/config/Lumrik/defaults.conf"
hook_values=()
for hook in "${hooks[@]}"; do
    case $hook in
    *_URL | *_SITE | *_FEED) value=$origin/ ;;
    *_FRAMES) value=$work/frames ;;
    *_PAM_DIR) value=$work/pam ;;
    *_PACED) value=1 ;;
    *_AFTER | *_LOOK | *_HANG) value=0 ;;
    *_KEYS) value="2026-10=AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA" ;;
    *) value=$origin ;;
    esac
    hook_values+=("$hook=$value")
done
seconds=${LUMRIK_CHECK_SECONDS:-20}
(
    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
    exec setsid env HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
        XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen "${hook_values[@]}" \
        dbus-run-session -- "$program" >"$work/log" 2>&1
) &
program_pid=$!
# Watched until it asks (a failure) or for the whole time; it must still run at the end.
for _ in $(seq 1 $((seconds * 10))); do
    [ -s "$work/asked" ] && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -s "$work/asked" ]; then
    echo "FAIL: $program answered the test hooks: $(wc -l <"$work/asked") connection(s) to $origin"
    status=1
elif ! kill -0 "$program_pid" 2>/dev/null; then
    echo "check_release: $program ended early:" >&2
    tail -20 "$work/log" >&2
    status=1
else
    echo "ok: with every hook set $program asked nothing in ${seconds} s"
fi
exit "$status"
