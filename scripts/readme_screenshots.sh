#!/usr/bin/env bash
# Takes the README's pictures of the window: each page in both languages, under Xvfb with the
# xcb platform, into docs/screenshots/. The page and the language come from a settings file of
# the window's own in a temporary config folder, so the user's settings are never touched.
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
    XDG_CONFIG_HOME=$config xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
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
