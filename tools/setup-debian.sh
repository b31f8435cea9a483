#!/usr/bin/env bash
# Installs what building, running and testing Kalendrion needs on Debian 12
# (liberfa-dev only for the comparison in bench/positions_bench).
# Run as root, or as a user who may use sudo.  With --sanitize also what the
# checking build needs: clang with its sanitizer and fuzzer run times, and
# the symbolizer for readable reports.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev googletest libbenchmark-dev
  liberfa-dev
  fonts-liberation fonts-wine fonts-dejavu-core
  libcanberra-dev libxcb1-dev tzdata python3 xvfb xauth
  poppler-utils
  libical-dev python3-icalendar
  dpkg-dev file desktop-file-utils appstream lintian librsvg2-bin groff-base man-db
)
if [ "${1:-}" = "--sanitize" ]; then
  packages+=(clang-14 libclang-rt-14-dev llvm-14)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
