#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need; quick when all are
# there. Usage: scripts/deps.sh [--no-app]
set -euo pipefail

packages=(cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev)
# The command line's parser; mawk and time for bench/cli_vs_baselines.sh.
packages+=(libcli11-dev mawk time)
# Linear-time pattern matching for --regex and the pages' pattern fields.
packages+=(libre2-dev)
# Encodings: ICU converts, uchardet guesses a text's encoding.
packages+=(libicu-dev libuchardet-dev pkgconf)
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

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
