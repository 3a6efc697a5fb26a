#!/usr/bin/env bash
# Runs one fuzz target for a bounded time from a copy of its seed corpus, with leak detection, and prints
# its executions and coverage (libFuzzer's edge count "cov" and feature count "ft"); on a finding, the end
# of libFuzzer's report. The time per target is LUMRIK_FUZZ_SECONDS (default 15); fuzz/NAME.options holds the
# target's own flags (one a line, # for a comment), which follow the defaults and so override them.
#   fuzz/run_one.sh path/to/lumrik_fuzz_NAME NAME
set -euo pipefail
target=$1 name=$2
seconds=${LUMRIK_FUZZ_SECONDS:-15}
corpus=$(mktemp -d)
trap 'rm -rf "$corpus" "$corpus.log"' EXIT
seeds="$(dirname "$0")/corpus/$name"
[ -d "$seeds" ] && cp -r "$seeds/." "$corpus/"
own=()
if [ -f "$(dirname "$0")/$name.options" ]; then
    while read -r flag; do
        [[ -z $flag || $flag == \#* ]] || own+=("$flag")
    done <"$(dirname "$0")/$name.options"
fi
export QT_QPA_PLATFORM=offscreen
status=0
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -detect_leaks=1 -print_final_stats=1 \
    "${own[@]}" "$corpus" >"$corpus.log" 2>&1 || status=$?
# The last status line carries the final counts: "#N DONE cov: E ft: F corp: ..."
last=$(grep -E "^#[0-9]+.*cov: " "$corpus.log" | tail -1 || true)
printf '%-22s cov %6s  ft %6s  execs %s  (%ss)\n' "$name" \
    "$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$last")" "$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$last")" \
    "$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+)/\1/p' "$corpus.log")" "$seconds"
if [ "$status" -ne 0 ]; then
    tail -40 "$corpus.log"
fi
exit "$status"
