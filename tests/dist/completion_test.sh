#!/usr/bin/env bash
# Loads the completion script into bash as bash-completion would and checks what it offers
# for a few command lines. Usage: completion_test.sh SCRIPT
set -u
source /usr/share/bash-completion/bash_completion
source "$1"

failures=0
# expect "OFFERED" WORD...: the words typed, the last one being completed.
expect() {
    local wanted=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    # The line as typed: an "=" the words were broken at has no blanks around it.
    COMP_LINE="$*"
    COMP_LINE=${COMP_LINE// = /=}
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _tallyline_cli tallyline-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    if [[ "${COMPREPLY[*]}" != "$wanted" ]]; then
        echo "tallyline-cli ${*:2}: offered '${COMPREPLY[*]}', wanted '$wanted'" >&2
        failures=$((failures + 1))
    fi
}

expect "insert" tallyline-cli in
expect "generate estimate insert replace update --version --help" tallyline-cli ""
expect "repeat" tallyline-cli insert --mode r
expect "norepeat repeat inversion" tallyline-cli update --find-mode ""
expect "once column row" tallyline-cli replace --numbering ""
expect "--replace-from --replace-to --replace-step --replace-mode --replace-zeros --replace-repeat" \
    tallyline-cli update --rep
expect "--in-place" tallyline-cli replace --in
expect "" tallyline-cli generate --count ""
expect "--regex --repeat --reset --reset-at" tallyline-cli insert --re
expect "--find-from" tallyline-cli update --find-f
expect "row" tallyline-cli replace --numbering = r
expect "--lines" tallyline-cli update --li
[[ $(complete -p tallyline-cli) == "complete -F _tallyline_cli tallyline-cli" ]] ||
    { echo "the completion is not bound to tallyline-cli" >&2; failures=$((failures + 1)); }
exit $((failures > 0))
