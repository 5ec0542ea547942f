#!/usr/bin/env bash
# Builds the library and the demo host, then opens the editor on a sample job of the demo data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
demo=${MIRVAN_DEMO_DIR:-$PWD/demo}
if [ ! -e "$demo/data" ]; then
    mkdir -p "$demo"
    build/bin/mirvan-tables create "$demo/data" --sample
fi
ls -l "$demo/data"
