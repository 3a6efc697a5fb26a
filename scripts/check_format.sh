#!/usr/bin/env bash
# Checks that every tracked C++ source and header is laid out as .clang-format says, with the clang-format of
# the toolchain (clang-format-16, as clang-16 builds everything; CLANG_FORMAT names another program). Lists
# the files that drift and exits 1; with --fix it rewrites those files in place instead.
#   scripts/check_format.sh [--fix]
# Exits 2 when the tool is missing or cannot read a file, 77 outside a git checkout (no list of tracked files).
set -euo pipefail
cd "$(dirname "$0")/.."

fix=false
case "${1:-}" in
    "") ;;
    --fix) fix=true ;;
    *)
        echo "usage: $0 [--fix]" >&2
        exit 2
        ;;
esac

tool=${CLANG_FORMAT:-clang-format-16}
if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing (scripts/deps.sh test installs it)" >&2
    exit 2
fi
if ! files=$(git ls-files -- '*.cpp' '*.h' 2>/dev/null); then
    echo "not a git checkout: no tracked files to check"
    exit 77
fi

# One warning a drifting file is enough: the list names each file once.
report=$(mktemp)
trap 'rm -f "$report"' EXIT
printf '%s\n' "$files" | xargs -d '\n' -r -n 40 -P 4 "$tool" --dry-run --ferror-limit=1 >"$report" 2>&1 || {
    echo "$tool failed:" >&2
    cat "$report" >&2
    exit 2
}
drifting=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' "$report" | sort -u)
if grep -q ': error: ' "$report"; then
    echo "$tool could not read every file:" >&2
    grep ': error: ' "$report" >&2
    exit 2
fi

if [ -z "$drifting" ]; then
    exit 0
fi
if $fix; then
    printf '%s\n' "$drifting" | xargs -d '\n' -r -n 40 -P 4 "$tool" -i
    echo "Rewritten with $tool:"
    printf '  %s\n' "${drifting//$'\n'/$'\n'  }"
    exit 0
fi
echo "These files are not laid out as .clang-format says ($tool; scripts/check_format.sh --fix rewrites them):"
printf '  %s\n' "${drifting//$'\n'/$'\n'  }"
exit 1
