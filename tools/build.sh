#!/usr/bin/env bash
# Configures and builds Kalendrion.
#   tools/build.sh             into ./build (g++, RelWithDebInfo)
#   tools/build.sh --sanitize  into ./build-sanitize: clang with AddressSanitizer
#                              and UBSan, the fuzz targets as libFuzzer programs
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "")
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$(nproc)"
    ;;
  --sanitize)
    # Line tables only, unoptimised (the library stays at -O3): reports name
    # their lines, and the build takes about half the time of -O2 -g.
    CC=clang-14 CXX=clang++-14 cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_C_FLAGS_DEBUG="-O0 -gline-tables-only" -DCMAKE_CXX_FLAGS_DEBUG="-O0 -gline-tables-only" \
      -DKALENDRION_SANITIZE=ON -DKALENDRION_FUZZ=ON -DKALENDRION_WITH_BENCH=OFF >/dev/null
    cmake --build build-sanitize -j "$(nproc)"
    ;;
  *)
    echo "usage: tools/build.sh [--sanitize]" >&2
    exit 2
    ;;
esac
