#!/usr/bin/env bash
# tallyline-cli side by side with a plain C writer and with mawk on the same ten million lines,
# each pair checked for the same bytes first. Prints the median over RUNS runs of the CPU time
# (user + system), the wall time and the peak memory of each command.
# Usage: bench/cli_vs_baselines.sh [RUNS]   (after a release build in build/)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
cli=$PWD/build/cli/tallyline-cli
writer=$PWD/build/bench/c_line_writer
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lines=10000000

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# measure NAME COMMAND: one table row for a shell command line.
measure() {
    local name=$1 command=$2
    : >"$work/runs"
    for ((k = 0; k < runs; k++)); do
        /usr/bin/time -f "%U %S %e %M" -o "$work/time" bash -c "$command" 2>/dev/null
        tail -n 1 "$work/time" >>"$work/runs"
    done
    printf '%-40s %8s s %8s s %8s MB\n' "$name" \
        "$(awk '{ print $1 + $2 }' "$work/runs" | median)" \
        "$(awk '{ print $3 }' "$work/runs" | median)" \
        "$(awk '{ printf "%.1f\n", $4 / 1024 }' "$work/runs" | median)"
}

# same A B: both shell command lines write the same bytes.
same() {
    if ! cmp -s <(bash -c "$1" 2>/dev/null) <(bash -c "$2" 2>/dev/null); then
        echo "different output: $1 / $2" >&2
        exit 1
    fi
}

template='pic<c:1|10000000,1[+,1,1,8]>.jpg'
generate="$cli generate --count $lines '$template'"
same "$writer $lines" "$generate"
printf '%-40s %10s %10s %11s\n' "ten million lines" "CPU" "wall" "peak"
measure "C writer > /dev/null" "$writer $lines > /dev/null"
measure "tallyline-cli generate > /dev/null" "$generate > /dev/null"
measure "mawk > /dev/null" "mawk 'BEGIN { for (i = 1; i <= $lines; i++) printf \"pic%08d.jpg\\n\", i }' > /dev/null"
measure "C writer | wc -l" "$writer $lines | wc -l > /dev/null"
measure "tallyline-cli generate | wc -l" "$generate | wc -l > /dev/null"

input=$work/pictures.txt
"$cli" generate --count $lines \
    'd:/Pics/Folder<c:1|10000,1[+,1,1000,1]>/file<c:1|10000000,1[+,1,1,1]>.jpg' >"$input" 2>/dev/null
echo
echo "ten million lines of d:/Pics/Folder<k>/file<i>.jpg ($(($(stat -c %s "$input") / 1000000)) MB) from a file"
compare() {
    local name=$1 ours=$2 theirs=$3
    same "$ours < $input" "$theirs $input"
    measure "tallyline-cli $name" "$ours < $input > /dev/null"
    measure "mawk" "$theirs $input > /dev/null"
}
compare "insert --position 3" "$cli insert --position 3 --to 2000000000" \
    "mawk '{ print substr(\$0, 1, 2) NR substr(\$0, 3) }'"
compare "insert --after /file" "$cli insert --after /file --to 2000000000" \
    "mawk '{ i = index(\$0, \"/file\"); print substr(\$0, 1, i + 4) NR substr(\$0, i + 5) }'"
compare "replace --search Folder" "$cli replace --search Folder --to 2000000000" \
    "mawk '{ i = index(\$0, \"Folder\"); print substr(\$0, 1, i - 1) NR substr(\$0, i + 6) }'"
compare "update (the file number)" \
    "$cli update --after 'file<c!>.jpg' --find-to 2000000000 --replace-from $lines --replace-to 1" \
    "mawk '{ i = index(\$0, \"/file\"); print substr(\$0, 1, i + 4) ($lines + 1 - NR) \".jpg\" }'"
compare "update --find-any (behind /file)" \
    "$cli update --find-any --after /file --replace-from 1 --replace-to 2000000000" \
    "mawk '{ i = index(\$0, \"/file\"); rest = substr(\$0, i + 5); match(rest, /^[0-9]+/); print substr(\$0, 1, i + 4) NR substr(rest, RLENGTH + 1) }'"

echo
echo "a bad field that is never needed: the lines wait in an unnamed temporary file, not in memory"
measure "update --after NOMATCH (streamed)" "$cli update --after NOMATCH < $input > /dev/null"
measure "... --find-step x (held)" "$cli update --after NOMATCH --find-step x < $input > /dev/null"
measure "generate (streamed)" "$generate > /dev/null"
measure "... and a tag never reached (held)" \
    "$cli generate --count $lines '$template<c:1|2,z[-,$((lines + 1)),1,1]>' > /dev/null"
