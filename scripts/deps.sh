#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need; quick when all are
# there. Usage: scripts/deps.sh [--no-app]
set -euo pipefail

packages=(cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev)
if [[ "${1:-}" != "--no-app" ]]; then
    packages+=(qt6-base-dev libqscintilla2-qt6-dev libgl-dev xvfb xauth xclip xdotool fonts-dejavu-core fonts-liberation2)
fi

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
