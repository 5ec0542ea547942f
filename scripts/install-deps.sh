#!/usr/bin/env bash
# Installs the Debian packages that building, testing and the demo need, when they are missing.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl1-mesa-dev libsqlite3-dev sqlite3
          libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation xvfb xauth xdotool libx11-dev libxcb1-dev
          unzip poppler-utils twm libzip-dev libreoffice-writer-nogui)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them as root: sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
