#!/bin/sh
# The window's command line answers without a display: a wrong option prints its error and
# ends with status 64, --help, --help-all and --version print; Qt's own options are left for Qt to take.
set -u
program=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
failures=0

# expect STATUS TEXT ARGUMENT...: the program's status, and TEXT in what it prints.
expect() {
    status=$1
    text=$2
    shift 2
    output=$("$program" "$@" 2>&1)
    got=$?
    case $output in
    *"$text"*) found=yes ;;
    *) found=no ;;
    esac
    if [ "$got" -ne "$status" ] || [ $found = no ]; then
        echo "FAIL: tallyline $*: status $got (expected $status), output:" >&2
        echo "$output" >&2
        failures=$((failures + 1))
    fi
}

expect 64 "tallyline: Unknown option 'bogus'." --bogus
expect 64 "tallyline: Unknown option 'bogus'." notes.txt --bogus
expect 64 "tallyline: Unknown options: b, o, g, u, s." -bogus
expect 64 "tallyline: Unknown option 'bogus'." -platform xcb -style=Fusion --display :9 --bogus
expect 0 "Usage:" --help
expect 0 "--help-all" --help-all
expect 0 "tallyline 0." --version
expect 0 "tallyline 0." -platform offscreen -reverse -v
# Qt, not the window's parser, takes -platform: a platform that does not exist is Qt's error.
expect 134 "no-such-platform" -platform no-such-platform notes.txt

[ $failures -eq 0 ]
