# The desktop's accessibility bus for a journey (sourced after common.sh): at-spi2-core's bus launcher and
# registry on the journey's session bus, as a desktop starts them for a screen reader. start_accessibility_bus
# sets a11y_launcher and a11y_registry (the journey ends them); it returns 77 when at-spi2-core or
# python3-pyatspi is missing (scripts/deps.sh), so that the journey can skip.
start_accessibility_bus()
{
    local launcher=/usr/libexec/at-spi-bus-launcher registry=/usr/libexec/at-spi2-registryd
    [ -x "$launcher" ] || launcher=/usr/lib/at-spi2-core/at-spi-bus-launcher
    [ -x "$registry" ] || registry=/usr/lib/at-spi2-core/at-spi2-registryd
    if [ ! -x "$launcher" ] || [ ! -x "$registry" ] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
        echo "SKIP: at-spi2-core or python3-pyatspi missing (scripts/deps.sh)"
        return 77
    fi
    "$launcher" --launch-immediately >"$work/at-spi-bus.log" 2>&1 &
    a11y_launcher=$!
    a11y_address() {
        gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress |
            grep -q "unix:"
    }
    wait_for a11y_address || fail "the accessibility bus did not start: $(cat "$work/at-spi-bus.log")"
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null
    "$registry" >"$work/at-spi-registry.log" 2>&1 &
    a11y_registry=$!
    wait_for /usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount' ||
        fail "the accessibility registry did not answer: $(cat "$work/at-spi-registry.log")"
}
