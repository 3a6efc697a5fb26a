# Sourced by the suggestion journeys after common.sh (which gives $fb, Xvfb's screen file, and fail_with_shot):
# finds the suggestion banner under the closed notch in the framebuffer and presses its button.
row=62
banner_edges() { "$here/framebuffer.py" edges "$fb" $row 600 1320; }
banner_up() { [ "$(banner_edges)" != none ]; }
banner_gone() { [ "$(banner_edges)" = none ]; }
# The edges of a capsule inside the scanned row, or nothing (another, wider notice is waited out).
banner_in_row() {
    local left right
    read -r left right < <(banner_edges)
    [ "$left" != none ] && [ "$left" -gt 600 ] && [ "$right" -lt 1319 ] && echo "$left $right"
}
# Waits until the banner sits still inside the row and what it shows has settled (one arriving is waited
# out); its edges are then in $left and $right.
banner_settled() {
    read -r left right < <(wait_stable banner_in_row) ||
        fail_with_shot "no settled banner under the notch ($(banner_edges))"
    wait_settled "$left" 36 $((right - left + 1)) 52 || fail_with_shot "the banner kept changing"
}
# The person goes for the banner: the pointer on it holds it up (it would leave after its time otherwise,
# which a slow reading of the screen may outlast) and opens nothing.
point_at_banner() {
    local left right
    read -r left right < <(wait_stable banner_in_row) ||
        fail_with_shot "no banner under the notch ($(banner_edges))"
    xdotool mousemove --sync $((left + 30)) $row
}
# The banner's button sits left of its close button at the capsule's right end: the capsule's last
# bright run before the close button.
press_banner_button() {
    local left right x
    point_at_banner
    banner_settled
    x=$((right - 40))
    while [ $x -gt $((left + 40)) ]; do
        [ "$("$here/framebuffer.py" pixel "$fb" $x $row)" -gt 120 ] && break
        x=$((x - 1))
    done
    [ $x -gt $((left + 40)) ] || fail_with_shot "no button on the banner ($left $right)"
    xdotool mousemove $((x - 12)) $row click 1
}
