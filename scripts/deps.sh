#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need; quick when all are
# there. Works as root, or through sudo; says what to run when neither is at hand.
# Usage: scripts/deps.sh [--no-app]
set -euo pipefail

packages=(cmake ninja-build pkg-config g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev
          libbenchmark-dev)
# The command line's parser; mawk and time for bench/cli_vs_baselines.sh.
packages+=(libcli11-dev mawk time)
# A synthetic load for the benchmarks run idle and loaded (bench/recovery_bench,
# bench/huge_pages_ab.sh).
packages+=(stress-ng)
# Linear-time pattern matching for --regex and the pages' pattern fields.
packages+=(libre2-dev)
# Encodings: ICU converts, uchardet guesses a text's encoding.
packages+=(libicu-dev libuchardet-dev pkgconf)
# Formulas of expression counters (ICU above also names their months and weekdays).
packages+=(libmuparser-dev)
if [[ "${1:-}" != "--no-app" ]]; then
    packages+=(qt6-base-dev qt6-tools-dev qt6-l10n-tools libqscintilla2-qt6-dev libgl-dev xvfb xauth
               qt6-translations-l10n xclip xdotool fonts-dejavu-core fonts-liberation2)
    # The README's pictures: scripts/readme_screenshots.sh.
    packages+=(imagemagick)
fi
# The install check: validators for the desktop entry and metainfo, man for the manual page.
packages+=(desktop-file-utils appstream man-db)
# Debian packages: CPack's dependency scan, lintian, and the completion script's check.
packages+=(dpkg-dev file lintian bash-completion)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "deps: ${#missing[@]} Debian packages are missing and installing them needs root;" >&2
        echo "deps: there is no sudo here, so run this as root, then start again:" >&2
        echo "  su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'" >&2
        exit 1
    fi
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
echo "deps: reading the package lists"
"${sudo[@]}" apt-get update
# What apt would install, dependencies included, and what it still has to fetch: one line per
# archive not yet in its cache, with its size in bytes.
count=$("${sudo[@]}" apt-get install -s --no-install-recommends "${missing[@]}" |
    grep -c '^Inst ' || true)
bytes=$("${sudo[@]}" apt-get install --print-uris -qq --no-install-recommends "${missing[@]}" |
    awk '{ s += $3 } END { printf "%d\n", s }')
echo "deps: installing ${#missing[@]} of the packages the build uses (${count} with their" \
    "dependencies), about $(((bytes + 500000) / 1000000)) MB to download"
"${sudo[@]}" apt-get install -y --no-install-recommends -o Dpkg::Progress-Fancy=1 "${missing[@]}"
echo "deps: all packages in place"
