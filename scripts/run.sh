#!/usr/bin/env bash
# Builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
if [[ -x build/app/tallyline ]]; then
    exec build/app/tallyline "$@"
fi
exec build/cli/tallyline-cli generate 'http://tallyline.example.org/pics/pic<c:333|762,33[-,1,1,5]>.jpg'
