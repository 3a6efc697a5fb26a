#!/usr/bin/env bash
# Copies followed into the clipboard history on a virtual X display of its own: runs the
# lumrik_bench_clipboard_history program (built with -DLUMRIK_BUILD_BENCH=ON) for N copies (10,000 by
# default) made with xclip. It prints the look-to-items percentiles and the memory, and fails when the
# 95th percentile passes 5 ms or memory moves more than 2 MB after the first hundred copies.
#   bench/clipboard_history.sh build/bench/bench/lumrik_bench_clipboard_history [copies]
set -euo pipefail
program=$(realpath "${1:?usage: $0 path/to/lumrik_bench_clipboard_history [copies]}")
copies=${2:-10000}
command -v xclip >/dev/null || { echo "xclip is needed"; exit 2; }
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
# One log line per kept copy would drown the figures: those are left out of what is shown.
"$(dirname "$0")/../tests/e2e/on_xvfb.sh" -s "-screen 0 1280x800x24" "$program" "$copies" 2> >(grep -v 'Clipboard kept' >&2)
