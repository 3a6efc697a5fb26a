# Sourced by the suggestion journeys after common.sh, with $fb (Xvfb's screen file) and fail_with_shot set:
# finds the suggestion banner under the closed notch in the framebuffer and presses its button.
row=62
banner_edges() { "$here/framebuffer.py" edges "$fb" $row 600 1320; }
banner_up() { [ "$(banner_edges)" != none ]; }
banner_gone() { [ "$(banner_edges)" = none ]; }
# A capsule that sits still inside the scanned row (another, wider notice or one still arriving is waited
# out).
banner_settled() {
    local first second left right
    first=$(banner_edges)
    [ "$first" != none ] || return 1
    read -r left right <<<"$first"
    [ "$left" -gt 600 ] && [ "$right" -lt 1319 ] || return 1
    sleep 0.3
    second=$(banner_edges)
    [ "$first" = "$second" ]
}
# The banner's button sits left of its close button at the capsule's right end: the capsule's last
# bright run before the close button.
press_banner_button() {
    wait_for -t 15 banner_settled || fail_with_shot "no settled banner under the notch ($(banner_edges))"
    local left right x
    read -r left right < <(banner_edges)
    x=$((right - 40))
    while [ $x -gt $((left + 40)) ]; do
        [ "$("$here/framebuffer.py" pixel "$fb" $x $row)" -gt 120 ] && break
        x=$((x - 1))
    done
    [ $x -gt $((left + 40)) ] || fail_with_shot "no button on the banner ($left $right)"
    xdotool mousemove $((x - 12)) $row click 1
}
