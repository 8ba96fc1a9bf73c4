#!/usr/bin/env bash
# Runs every shell example of the documents that shows its output and compares what it prints
# (standard output and error together, as a terminal shows them) with what the document shows.
# An example is a ```console block: each "$ " line is a command (a line ending in "\" goes on
# in the next), the lines up to the next command are its output. Each block runs in an empty
# folder of its own.
# Usage: examples_test.sh PROGRAM_FOLDER DOCUMENT...
set -u
programs=$(cd "$1" && pwd)
shift
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
work=$base
failures=0
examples=0

check() { # check DOCUMENT LINE COMMAND EXPECTED
    local got
    got=$(cd "$work" && PATH="$programs:$PATH" LC_ALL=C.UTF-8 bash -c "$3" 2>&1)
    examples=$((examples + 1))
    if [[ "$got" != "$4" ]]; then
        echo "$1:$2: $3" >&2
        diff <(printf '%s\n' "$4") <(printf '%s\n' "$got") | sed 's/^/    /' >&2
        failures=$((failures + 1))
    fi
}

for document in "$@"; do
    inside=false command="" at=0 open=false number=0 output=()
    while IFS= read -r line || [[ -n "$line" ]]; do
        number=$((number + 1))
        if ! $inside; then
            if [[ "$line" == '```console' ]]; then
                # Each block starts in an empty folder of its own.
                inside=true
                work=$(mktemp -d "$base/block.XXXXXX")
            fi
            continue
        fi
        if $open; then
            command+=$'\n'"$line"
            [[ "$line" == *\\ ]] || open=false
        elif [[ "$line" == '$ '* || "$line" == '```' ]]; then
            if [[ -n "$command" ]]; then
                check "$document" "$at" "$command" "$(printf '%s\n' "${output[@]}")"
            fi
            command="" output=()
            if [[ "$line" == '```' ]]; then
                inside=false
                continue
            fi
            command=${line#'$ '} at=$number
            [[ "$line" == *\\ ]] && open=true
        else
            output+=("$line")
        fi
    done <"$document"
done
echo "$examples examples run, $failures failed"
exit $((failures > 0 || examples == 0))
