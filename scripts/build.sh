#!/usr/bin/env bash
# Configures (once) and builds the release tree in build/.
# Usage: scripts/build.sh [--no-app] [TARGET...]; without targets it builds everything.
set -euo pipefail
cd "$(dirname "$0")/.."
deps_options=()
if [[ "${1:-}" == "--no-app" ]]; then
    deps_options=(--no-app)
    shift
fi
"./scripts/deps.sh" "${deps_options[@]}"
if [[ ! -f build/build.ninja ]]; then
    echo "build: configuring build/"
    cmake --preset release
fi
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
echo "build: building${*:+ $*}"
cmake --build build "${targets[@]}"
