# The notch on a Wayland desktop, the steps every desktop's journey takes (sourced by wayland_sway.sh,
# wayland_kwin.sh and wayland_gnome.sh after start_wayland_desktop):
#  1. The closed notch hangs at the top centre of the output, just below the desktop's top bar ($bar_top
#     pixels down: 0 without one), not anywhere else on the screen; the bar shows as before ($bar_digest of
#     its middle, when the journey took one before the program started).
#  2. The pointer comes up from the native window onto the notch: it opens. It leaves in every direction,
#     and the notch closes each time: down onto the native window, sideways along the top, up over the
#     top bar in one move and slowly, as a hand moves (where there is a bar), and in one jump to the far
#     corner of the screen. The pointer moves as an absolute pointer does (pointer_place, pointer_glide):
#     XWayland keeps its last place on the notch when it goes straight off it, and tells the notch no
#     leave, so the notch closes by what the compositor says (where KWin has the pointer, and on GNOME
#     input that came and that the notch did not hear). Each time it comes onto the notch a little beside
#     where it came before (X tells nothing of a pointer back on the very pixel where it kept it).
#     From the clipboard page's list the pointer leaves slowly downward onto the native window: the
#     notch closes.
#  3. The native window kept the keyboard all along: what is typed afterwards reaches it (on sway: sway
#     says it has the keyboard).
# run_other_shortcut_steps presses the other shortcuts (wayland_kwin_shortcut.sh, wayland_gnome_shortcut.sh).
# Screenshots of each step are saved in a folder named after the journey beside where ctest runs it.

# Starts Lumrik ($binary) as a user's first start after the tour would be, and waits until its notch shows.
start_lumrik_on_wayland()
{
    printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": true\n}\n' \
        >"$defaults"
    "$binary" >"$log" 2>&1 &
    pid=$!
    journey_pids=("$pid" "${journey_pids[@]}")
    wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
}

# Whether the notch is closed or open, told by its body left of the page, below the top bar: dark while
# it is open, the desktop's grey once closed.
top_notch_open() { [ "$(screen_level 724 $((bar_top + 120)))" -lt 60 ]; }
top_notch_closed() { [ "$(screen_level 724 $((bar_top + 120)))" -gt 60 ]; }
nav_icon_shows() { [ -n "$(nav_icon_at "$1")" ]; }
top_notch_shown() { is_dark 960 $((bar_top + 3)) && wait_settled 560 0 800 $((bar_top + 40)); }

run_notch_steps()
{
    # 1. At the top centre, below the bar: the notch's black is there, and only there.
    wait_for top_notch_shown || fail_with_shot "the closed notch never showed at the top centre"
    shot closed
    is_grey 960 540 || fail_with_shot "the middle of the screen is not the native window's grey"
    is_grey 960 $((bar_top + 60)) || fail_with_shot "something dark hangs below the closed notch"
    # The bar above stays as it was before the program started: the notch neither covers it nor hides
    # under it (below_bar_digest, taken then, when the journey has one).
    if [ -n "${bar_digest:-}" ] && [ "$(screen_digest 560 0 800 "$bar_top")" != "$bar_digest" ]; then
        fail_with_shot "the notch covers the top bar"
    fi
    echo "closed notch at the top centre, $bar_top pixels down"

    # 2. Open from below, then leave in each direction.
    local name x y hover_x=1010
    local leaves=("down 960 700" "sideways 300 $((bar_top + 30))" "jump 1900 1070")
    # Up over the bar (at the screen's edge there is nowhere further up to go), in one move and slowly.
    [ "$bar_top" -gt 0 ] && leaves+=("up 1010 $((bar_top / 2))" "slowly-up glide $((bar_top / 2))")
    for leave in "${leaves[@]}"; do
        read -r name x y <<<"$leave"
        hover_x=$((hover_x - 7))
        pointer_place 960 600
        pointer_place "$hover_x" $((bar_top + 18))
        wait_for top_notch_open || fail_with_shot "hovering did not open the notch (before leaving $name)"
        notch_area=(560 0 800 $((bar_top + 420)))
        notch_settled
        shot "open-before-$name"
        if [ "$x" = glide ]; then
            pointer_glide "$hover_x" $((bar_top + 18)) "$hover_x" "$y" 2
        else
            pointer_place "$x" "$y"
        fi
        wait_for top_notch_closed || fail_with_shot "leaving $name did not close the notch"
        wait_for top_notch_shown || fail_with_shot "the notch did not close back to the top centre after leaving $name"
        shot "closed-after-$name"
        echo "left $name: closed"
    done

    # 2b. A copy in a native program (which every desktop hands to Lumrik, through its X11 selection or its
    # data-control interface) fills the clipboard page's list; from its list the pointer leaves slowly
    # downward onto the native window, as a hand moves. XWayland hears of the pointer down to the window's
    # edge, and then the window gets no leave.
    wayland_needs wl-copy
    local kept
    kept=$(grep -c 'Clipboard kept' "$log" || true)
    printf 'a copy to list' | wl-copy --type 'text/plain;charset=utf-8' || fail "wl-copy failed"
    wait_for sh -c "[ \$(grep -c 'Clipboard kept' '$log') -gt $kept ]" || fail "the copy was not kept"
    pointer_place 960 600
    pointer_place $((hover_x - 7)) $((bar_top + 18))
    wait_for top_notch_open || fail_with_shot "hovering did not open the notch (before the clipboard page)"
    local cx cy
    wait_for nav_icon_shows Clipboard || fail_with_shot "the open notch shows no clipboard icon"
    read -r cx cy < <(nav_icon_at Clipboard)
    pointer_place "$cx" "$cy"
    pointer_click
    notch_settled
    pointer_place 900 $((bar_top + 100))
    notch_settled
    shot clipboard-list
    pointer_glide 900 $((bar_top + 100)) 900 700 10
    wait_for top_notch_closed || fail_with_shot "leaving the clipboard list slowly downward did not close the notch"
    shot closed-after-slow-down
    echo "left the clipboard list slowly downward: closed"

    # 3. The keyboard stayed with the native window.
    native_has_keyboard || fail_with_shot "the native window lost the keyboard"
    [ "$wl_desktop" = sway ] && return 0
    local before
    before=$(wc -c <"$typed")
    # (a line: the terminal hands on what is typed at its end)
    type_line "typed after"
    wait_for grep -q "typed after" "$typed" ||
        fail_with_shot "what was typed did not reach the native window: $(tail -c 80 "$typed")"
    [ "$(wc -c <"$typed")" -gt "$before" ]
}

# The other shortcuts' steps (the desktop holds them; a native window has the keyboard), each doing what it
# does in an X11 session: Ctrl+Alt+Meta+A turns Keep Awake on and off once each; Ctrl+Alt+Meta+C starts a pick
# (the desktop's own picker where its portal offers one, which Escape leaves, the notch coming back; else the
# picker's refusal, as an X11 session without a picker gives); Ctrl+Alt+Meta+Q counts Quit All down in a
# banner and, pressed again during the countdown, asks an X11 program to quit. The settings must have the
# three shortcuts on, and Quit All doing nothing after quitting. picker_shows, where the journey defines it,
# tells when the desktop's picker takes the screen.
run_other_shortcut_steps()
{
    press_chord ctrl alt super a
    wait_for logged 1 "Keep Awake on until" || fail_with_shot "Ctrl+Alt+Meta+A did not turn Keep Awake on"
    wait_settled 560 0 800 $((bar_top + 60)) || fail_with_shot "the closed notch kept changing"
    shot keep-awake-on
    press_chord ctrl alt super a
    wait_for logged 1 "Keep Awake off" || fail_with_shot "Ctrl+Alt+Meta+A did not turn Keep Awake off"
    [ "$(log_count "Keep Awake on until")" -eq 1 ] || fail "one press turned Keep Awake on more than once"

    press_chord ctrl alt super c
    picked() { logged 1 "Pick began" || logged 1 "Pick refused: no screen colour sampler"; }
    wait_for picked || fail_with_shot "Ctrl+Alt+Meta+C started no pick"
    if logged 1 "Pick began"; then
        if declare -F picker_shows >/dev/null; then
            wait_for picker_shows || fail_with_shot "the desktop's picker did not show"
        fi
        shot colour-picker
        press_chord escape
        wait_for logged 1 "Notches back" || fail_with_shot "the notch did not come back after the pick"
    fi

    xlogo -geometry 200x200+1500+700 &
    local logo=$!
    journey_pids+=("$logo")
    wait_for sh -c "xdotool search --onlyvisible --class xlogo >/dev/null" || fail "the xlogo did not show"
    press_chord ctrl alt super q
    wait_for logged 1 "Banner button Cancel at" || fail_with_shot "Ctrl+Alt+Meta+Q showed no countdown"
    cancel_at() { grep "Banner button Cancel at" "$log" | tail -1 | awk '{print $(NF-1), $NF}'; }
    read -r _ _ < <(wait_stable cancel_at) || fail_with_shot "the countdown banner kept moving"
    shot quit-all-countdown
    press_chord ctrl alt super q
    wait_for process_ended "$logo" || fail_with_shot "Quit All did not ask the xlogo to quit"
    echo "Keep Awake, the pick and Quit All answered their shortcuts"
}
