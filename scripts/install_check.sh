#!/usr/bin/env bash
# Checks what the release build of build/ installs. First into a temporary prefix: both
# programs, the manual pages, the bash completion, and a desktop entry and metainfo the
# validators accept. Then as Debian packages: builds them, checks them with lintian, installs
# them with apt-get, runs the installed programs (the window under Xvfb with a file) and
# removes them again. The packages step needs root (or sudo); TALLY_SKIP_PACKAGES=1 skips it.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=$(mktemp -d)
packages=$(mktemp -d)
trap 'rm -rf "$prefix" "$packages"' EXIT
cmake --install build --prefix "$prefix" >/dev/null

id=org.example.tallyline.Tallyline
completions=$(pkg-config --variable=completionsdir bash-completion 2>/dev/null || true)
completions=${completions#"$(pkg-config --variable=prefix bash-completion 2>/dev/null || true)"/}
files=(bin/tallyline-cli share/man/man1/tallyline-cli.1.gz share/metainfo/${id}Cli.metainfo.xml
    "${completions:-share/bash-completion/completions}/tallyline-cli")
window=false
if grep -q '^TALLY_BUILD_APP:BOOL=ON' build/CMakeCache.txt; then
    window=true
    files+=(bin/tallyline share/man/man1/tallyline.1.gz share/applications/$id.desktop
        share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml)
fi
for file in "${files[@]}"; do
    [[ -s "$prefix/$file" ]] || { echo "install: $file missing" >&2; exit 1; }
done
[[ -x "$prefix/bin/tallyline-cli" ]] || { echo "install: tallyline-cli not executable" >&2; exit 1; }

pages=(tallyline-cli)
appstreamcli validate --no-net "$prefix/share/metainfo/${id}Cli.metainfo.xml"
if $window; then
    pages+=(tallyline)
    [[ -x "$prefix/bin/tallyline" ]] || { echo "install: tallyline not executable" >&2; exit 1; }
    desktop-file-validate "$prefix/share/applications/$id.desktop"
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
fi
# The pages must render without complaint from the formatter.
for page in "${pages[@]}"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [[ -z "$warnings" ]] || { echo "$page.1: $warnings" >&2; exit 1; }
done
"$prefix/bin/tallyline-cli" generate --count 2 'x<c:1|2,1[-,1,1,1]>' 2>/dev/null | grep -qx x2
echo "install: all files in place and valid"

[[ "${TALLY_SKIP_PACKAGES:-}" == 1 ]] && exit 0
sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
(cd build && cpack -B "$packages" >/dev/null)
debs=("$packages"/*.deb)
expected=1
$window && expected=2
[[ ${#debs[@]} -eq $expected ]] || { echo "packages: ${#debs[@]} made, $expected wanted" >&2; exit 1; }
# Errors fail the check; warnings are shown.
lintian --fail-on error "${debs[@]}"
names=()
for deb in "${debs[@]}"; do
    names+=("$(dpkg-deb -f "$deb" Package)")
done
installed_before=$(dpkg-query -W -f='${Status}' tallyline-cli 2>/dev/null || true)
[[ "$installed_before" != *"ok installed"* ]] ||
    { echo "packages: tallyline-cli is installed already; remove it first" >&2; exit 1; }
trap 'DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq "${names[@]}" >/dev/null 2>&1 || true; rm -rf "$prefix" "$packages"' EXIT
# apt-get needs the files readable by its unprivileged download user.
chmod 755 "$packages"
chmod 644 "${debs[@]}"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${debs[@]}" >/dev/null

/usr/bin/tallyline-cli --version | grep -qx "tallyline-cli [0-9.]*"
/usr/bin/tallyline-cli generate --count 3 'p<c:1|3,1[-,1,1,2]>' 2>/dev/null | tr '\n' ' ' | grep -qx 'p01 p02 p03 '
if $window; then
    /usr/bin/tallyline --version | grep -qx "tallyline [0-9.]*"
    text="$packages/start.txt"
    printf 'opened from the command line\n' >"$text"
    # The window starts with the file, shows its name in the title and keeps running.
    xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
        HOME=$(mktemp -d) QT_QPA_PLATFORM=xcb /usr/bin/tallyline "$1" & pid=$!
        for _ in $(seq 100); do
            xdotool search --name "^start.txt" >/dev/null 2>&1 && break
            sleep 0.1
        done
        xdotool search --name "^start.txt" >/dev/null 2>&1; found=$?
        kill -0 $pid 2>/dev/null; running=$?
        kill $pid
        wait $pid 2>/dev/null
        [[ $found -eq 0 && $running -eq 0 ]]' _ "$text" ||
        { echo "packages: the installed window did not open $text" >&2; exit 1; }
fi
echo "packages: ${names[*]} built, lintian-clean, installed, run and removed"
