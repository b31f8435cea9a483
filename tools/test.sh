#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   tools/test.sh             the build in ./build
#   tools/test.sh --sanitize  the same suite on the checking build in
#                             ./build-sanitize (AddressSanitizer and UBSan,
#                             any finding fails its test), with each fuzz
#                             target run for a fixed number of inputs
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") folder=build ;;
  --sanitize)
    folder=build-sanitize
    export ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
    ;;
  *)
    echo "usage: tools/test.sh [--sanitize]" >&2
    exit 2
    ;;
esac
tools/setup-debian.sh "$@"
tools/build.sh "$@"
export QT_QPA_PLATFORM=offscreen
cd "$folder"
ctest --output-on-failure -j "$(nproc)"
