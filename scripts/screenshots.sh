#!/usr/bin/env bash
# Opens the editor on the demo data under Xvfb and saves a screenshot of each of its seven pages
# to OUTDIR (default docs/screenshots), moving between the pages with the arrow keys as a user would.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "screenshots.sh needs $tool (apt-get install xvfb xdotool imagemagick)" >&2; exit 1; }
done
[ -x build/bin/mirvan-host ] || { echo "build first: cmake --preset default && cmake --build --preset default" >&2; exit 1; }
mkdir -p "$out"
demo=$(mktemp -d)
trap 'kill "$host" "$xvfb" 2>/dev/null || true; rm -rf "$demo"' EXIT
Xvfb :97 -screen 0 1024x768x24 -nolisten tcp -noreset & xvfb=$!
export DISPLAY=:97
sleep 1
unset QT_QPA_PLATFORM
build/bin/mirvan-host --demo "$demo" "Payroll Clerk" "Accounts" "Head Office" & host=$!
caption="Job Description/Person Specification"
for _ in $(seq 1 100); do
    win=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n1) && [ -n "$win" ] && break
    sleep 0.2
done
[ -n "${win:-}" ] || { echo "the editor window did not appear" >&2; exit 1; }
xdotool windowfocus --sync "$win"
sleep 0.5
# The first tab ("Job") sits at the top left of the notebook; clicking it gives the notebook the focus.
eval "$(xdotool getwindowgeometry --shell "$win")"
pages=(job key-objectives key-responsibilities key-duties requirements job-description requirements-report)
for i in "${!pages[@]}"; do
    if [ "$i" -eq 0 ]; then
        xdotool mousemove --window "$win" 30 52 click 1
    else
        xdotool key Right
    fi
    sleep 0.7
    import -window "$win" "$out/$((i + 1))-${pages[$i]}.png"
done
xdotool key Escape
wait "$host" || true
echo "screenshots in $out"
