#!/usr/bin/env bash
# Configures (once) and builds the release tree in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
"./scripts/deps.sh" "$@"
if [[ ! -f build/build.ninja ]]; then
    cmake --preset release >/dev/null
fi
cmake --build build
