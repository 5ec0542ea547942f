#!/usr/bin/env bash
# Builds the library and the demo host, prepares the demo settings and sample data in ./demo (only
# when missing), and opens the editor on a sample job. Extra arguments name another job:
#   scripts/demo.sh "Sales Manager" "Sales" "Head Office"
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
demo=${MIRVAN_DEMO_DIR:-$PWD/demo}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "demo.sh: no display to open the editor on; run it in a desktop session," >&2
    echo "or see the editor's pages with scripts/screenshots.sh (under Xvfb)." >&2
    exit 1
fi
if [ $# -eq 3 ]; then
    job=("$@")
else
    job=("Payroll Clerk" "Accounts" "Head Office")
fi
exec build/bin/mirvan-host --demo "$demo" "${job[@]}"
