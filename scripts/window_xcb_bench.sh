#!/usr/bin/env bash
# The window's figures where users see them: bench/window_xcb_bench on Xvfb with the xcb
# platform, each line count RUNS times in a fresh process; prints the median and the range of
# every figure. Usage: scripts/window_xcb_bench.sh [RUNS] [LINES...]; with MODE=edits it measures
# Insert, Replace and Update over a generated text instead, with MODE=open the Open of a file;
# with MODE=part, Insert on half of a text twice the line count against Insert over a text of the
# line count; with MODE=select, how long Ctrl+A and other selecting keys hold the window.
# Each timed figure comes with its baseline (tallyline-cli, or cat) from the same process, the
# ratio of the two and the machine's load at that moment. The benchmark starts as the window
# does, with huge pages where the system offers them on request; GLIBC_TUNABLES=
# glibc.malloc.hugetlb=0 measures without them.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
shift || true
sizes=("$@")
[[ ${#sizes[@]} -eq 0 ]] && sizes=(1000000 10000000)
cmake --build build --target window_xcb_bench tallyline-cli >/dev/null

for lines in "${sizes[@]}"; do
    results=$(mktemp)
    for ((run = 0; run < runs; ++run)); do
        xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
            build/bench/window_xcb_bench "$lines" ${MODE:-} 2>/dev/null >>"$results"
    done
    echo "== $lines lines, $runs runs: median (min-max)"
    awk '{ values[$1] = values[$1] " " $2; if (!($1 in order)) { order[$1] = ++n; names[n] = $1 } }
         END {
             for (i = 1; i <= n; ++i) {
                 count = split(values[names[i]], v, " ")
                 for (a = 1; a <= count; ++a)
                     for (b = a + 1; b <= count; ++b)
                         if (v[b] + 0 < v[a] + 0) { t = v[a]; v[a] = v[b]; v[b] = t }
                 median = count % 2 ? v[(count + 1) / 2] : (v[count / 2] + v[count / 2 + 1]) / 2
                 printf "%-32s %10.1f  (%s-%s)\n", names[i], median, v[1], v[count]
             }
         }' "$results"
    rm -f "$results"
done
