#!/usr/bin/env bash
# Takes the README's pictures of the window: each page in both languages, under Xvfb with the
# xcb platform, into docs/screenshots/. The page and the language come from a settings file of
# the window's own in a temporary config folder, so the user's settings are never touched; the
# recovery copies that the typed text and the kill leave go to a temporary folder too.
# Usage: scripts/readme_screenshots.sh   (after scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/app/tallyline
[[ -x $program ]] || { echo "build the window first: scripts/build.sh" >&2; exit 1; }
command -v xvfb-run >/dev/null && command -v import >/dev/null && command -v xdotool >/dev/null ||
    { echo "needs xvfb-run, imagemagick and xdotool" >&2; exit 1; }
out=docs/screenshots
mkdir -p "$out"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT

shoot() { # page-index page-name language
    mkdir -p "$config/tallyline"
    printf '[window]\npage=%s\nlanguage=%s\n' "$1" "$3" >"$config/tallyline/settings.ini"
    XDG_CONFIG_HOME=$config XDG_STATE_HOME=$config/state xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
        "$0" -platform xcb & pid=$!
        window=$(xdotool search --sync --onlyvisible --name "^Tallyline" | head -1)
        sleep 1
        import -window "$window" "$1"
        kill $pid' "$program" "$out/window-$2-$3.png"
    echo "$out/window-$2-$3.png"
}

for language in en ru; do
    shoot 0 generate "$language"
    shoot 1 insert "$language"
    shoot 2 replace "$language"
    shoot 3 update "$language"
done

# The Insert page working on a rectangular block: a small table is typed into the editor, a
# block over its second column is selected with Alt+Shift+arrows and "Selection only" is on.
shoot_part() { # language
    mkdir -p "$config/tallyline"
    printf '[window]\npage=1\nlanguage=%s\nselectionOnly=true\n[Ins_Tab]\nIns_CheckAddText=true\nIns_eAddText=No.<s>\n' \
        "$1" >"$config/tallyline/settings.ini"
    XDG_CONFIG_HOME=$config XDG_STATE_HOME=$config/state xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
        "$0" -platform xcb & pid=$!
        window=$(xdotool search --sync --onlyvisible --name "^Tallyline" | head -1)
        sleep 1
        xdotool mousemove --window "$window" 300 200 click 1
        xdotool key --window "$window" ctrl+a Delete
        for line in "apple   12 red" "pear    7  green" "plum    30 blue" "cherry  4  dark"; do
            xdotool type --window "$window" --delay 5 "$line"
            xdotool key --window "$window" Return
        done
        xdotool key --window "$window" ctrl+Home Right Right Right Right Right Right Right Right
        for k in 1 2 3; do xdotool key --window "$window" alt+shift+Down; done
        for k in 1 2; do xdotool key --window "$window" alt+shift+Right; done
        sleep 1
        import -window "$window" "$1"
        kill $pid' "$program" "$out/window-part-$1.png"
    echo "$out/window-part-$1.png"
}

for language in en ru; do
    shoot_part "$language"
done
