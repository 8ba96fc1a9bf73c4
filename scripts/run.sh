#!/usr/bin/env bash
# Builds the two programs and starts the window; without a display it says what to do and
# shows the command line at work instead.
set -euo pipefail
cd "$(dirname "$0")/.."
programs=(tallyline-cli)
grep -qs '^TALLY_BUILD_APP:BOOL=OFF' build/CMakeCache.txt || programs+=(tallyline)
./scripts/build.sh "${programs[@]}"
if [[ -x build/app/tallyline ]]; then
    if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" || -n "${QT_QPA_PLATFORM:-}" ]]; then
        exec build/app/tallyline "$@"
    fi
    echo "run: no display here, so the window cannot open. Start this from a desktop session," >&2
    echo "run: or through X forwarding (ssh -X), or in a virtual display:" >&2
    echo "  xvfb-run -a scripts/run.sh" >&2
    echo "run: meanwhile the command line, build/cli/tallyline-cli, works without one:" >&2
fi
exec build/cli/tallyline-cli generate 'http://tallyline.example.org/pics/pic<c:333|762,33[-,1,1,5]>.jpg'
