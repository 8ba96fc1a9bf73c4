#!/usr/bin/env bash
# Installs the release build of build/ into a temporary prefix and checks what lands there:
# both programs, the manual page, and a desktop entry and metainfo the validators accept.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install build --prefix "$prefix" >/dev/null

id=org.example.tallyline.Tallyline
files=(bin/tallyline-cli share/man/man1/tallyline-cli.1)
window=false
if grep -q '^TALLY_BUILD_APP:BOOL=ON' build/CMakeCache.txt; then
    window=true
    files+=(bin/tallyline share/applications/$id.desktop
        share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml)
fi
for file in "${files[@]}"; do
    [[ -s "$prefix/$file" ]] || { echo "install: $file missing" >&2; exit 1; }
done
[[ -x "$prefix/bin/tallyline-cli" ]] || { echo "install: tallyline-cli not executable" >&2; exit 1; }

if $window; then
    [[ -x "$prefix/bin/tallyline" ]] || { echo "install: tallyline not executable" >&2; exit 1; }
    desktop-file-validate "$prefix/share/applications/$id.desktop"
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
fi
# The page must render without complaint from the formatter.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/tallyline-cli.1" 2>&1 >/dev/null)
[[ -z "$warnings" ]] || { echo "$warnings" >&2; exit 1; }
"$prefix/bin/tallyline-cli" generate --count 2 'x<c:1|2,1[-,1,1,1]>' 2>/dev/null | grep -qx x2
echo "install: all files in place and valid"
