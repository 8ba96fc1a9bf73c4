#!/usr/bin/env bash
# Huge pages against none, by measurement: the window's Insert over 3,000,000 and 10,000,000
# lines and its Open of a 10,000,000-line file (bench/window_xcb_bench on Xvfb), each in a fresh
# process with glibc's allocator asking for 2 MiB pages (GLIBC_TUNABLES=glibc.malloc.hugetlb=1)
# and without (=0), the two alternating within each round (the first of a pair changes from
# round to round). All rounds run first on the machine as it is, then under a synthetic load
# (stress-ng --cpu 2 --vm 1, started and ended here). Prints, per condition and figure, the
# median of each setting, their ratio and the one-minute load seen beside the figures.
# Usage: bench/huge_pages_ab.sh [ROUNDS]   (after a release build in build/; needs stress-ng)
# RESULTS=FILE keeps every figure there, a line each: condition, setting, figure, value.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
command -v stress-ng >/dev/null || { echo "huge_pages_ab: stress-ng is not installed" >&2; exit 1; }
cmake --build build --target window_xcb_bench tallyline-cli >/dev/null
work=$(mktemp -d)
stress=
stopLoad() {
    if [[ -n $stress ]]; then
        kill "$stress" 2>/dev/null || true
        wait "$stress" 2>/dev/null || true
        stress=
    fi
}
trap 'stopLoad; [[ -n ${RESULTS:-} ]] && cp "$work/results" "$RESULTS"; rm -rf "$work"' EXIT

# run CONDITION SETTING LINES MODE: one benchmark process; its figures go to the results as
# "condition setting lines_figure value".
run() {
    local condition=$1 setting=$2 lines=$3 mode=$4
    xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
        GLIBC_TUNABLES=glibc.malloc.hugetlb=$setting \
        build/bench/window_xcb_bench "$lines" "$mode" 2>/dev/null |
        awk -v c="$condition" -v s="$setting" -v n="$lines" \
            '$1 ~ /^(insert|open)(_ms|_fresh_memory_ms|_load)$/ { print c, s, n "_" $1, $2 }' \
            >>"$work/results"
}

rounds() {
    local condition=$1
    for ((round = 0; round < rounds; ++round)); do
        local order=(1 0)
        ((round % 2)) && order=(0 1)
        for setting in "${order[@]}"; do
            run "$condition" "$setting" 3000000 insert
            run "$condition" "$setting" 10000000 insert
            run "$condition" "$setting" 10000000 open
        done
    done
}

: >"$work/results"
rounds quiet
stress-ng --cpu 2 --vm 1 --quiet &
stress=$!
sleep 5
rounds loaded
stopLoad

echo "huge pages (hugetlb=1) against none (=0), $rounds rounds, medians; THP: $(
    cat /sys/kernel/mm/transparent_hugepage/enabled), defrag: $(
    cat /sys/kernel/mm/transparent_hugepage/defrag)"
awk '
    function median(list,    v, count, a, b, t) {
        count = split(list, v, " ")
        for (a = 1; a <= count; ++a)
            for (b = a + 1; b <= count; ++b)
                if (v[b] + 0 < v[a] + 0) { t = v[a]; v[a] = v[b]; v[b] = t }
        return count % 2 ? v[(count + 1) / 2] : (v[count / 2] + v[count / 2 + 1]) / 2
    }
    function range(list,    v, count, a, lo, hi) {
        count = split(list, v, " ")
        lo = hi = v[1]
        for (a = 2; a <= count; ++a) { if (v[a] + 0 < lo + 0) lo = v[a]; if (v[a] + 0 > hi + 0) hi = v[a] }
        return sprintf("%.1f-%.1f", lo, hi)
    }
    {
        key = $1 " " $3
        if ($3 ~ /_load$/) { loads[$1 " " substr($3, 1, length($3) - 5)] = loads[$1 " " substr($3, 1, length($3) - 5)] " " $4; next }
        values[key " " $2] = values[key " " $2] " " $4
        if (!(key in seen)) { seen[key] = ++n; keys[n] = key }
    }
    END {
        printf "%-8s %-34s %12s %12s %8s %10s\n", "", "figure (ms)", "hugetlb=1", "hugetlb=0", "1 / 0", "load"
        for (i = 1; i <= n; ++i) {
            split(keys[i], part, " ")
            on = median(values[keys[i] " 1"]); off = median(values[keys[i] " 0"])
            base = part[2]; sub(/_fresh_memory_ms$/, "", base); sub(/_ms$/, "", base)
            printf "%-8s %-34s %12.0f %12.0f %8.2f %10s\n", part[1], part[2], on, off,
                (off > 0 ? on / off : -1), range(loads[part[1] " " base])
        }
    }' "$work/results"
