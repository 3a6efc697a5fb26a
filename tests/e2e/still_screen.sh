# Sourced after common.sh by journeys that read the screen: waits until a rectangle of the screen has
# stopped changing before a journey reads it (an animation settled, a menu laid out). Where common.sh
# brings its own wait_settled, that one is used.
if ! declare -F wait_settled >/dev/null; then
    # wait_settled [-t SECONDS] X Y W H: the rectangle shows the same for 0.3 s.
    wait_settled()
    {
        local limit=${LUMRIK_E2E_WAIT:-30}
        if [ "${1:-}" = -t ]; then
            limit=$2
            shift 2
        fi
        local until=$((SECONDS + limit)) last='' now since=0
        while :; do
            now=$(import -window root -crop "${3}x${4}+${1}+${2}" rgb:- 2>/dev/null | md5sum)
            if [ "$now" != "$last" ]; then
                last=$now
                since=${EPOCHREALTIME/./}
            elif [ $((${EPOCHREALTIME/./} - since)) -ge 300000 ]; then
                return 0
            fi
            [ "$SECONDS" -lt "$until" ] || return 1
            sleep 0.1 # the pace of the reads
        done
    }
fi
