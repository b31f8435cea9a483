#!/bin/sh
# Runs a libFuzzer target for a fixed number of inputs from its committed
# corpus, deterministically; new inputs and any crash go to a temporary
# folder that is removed afterwards (a crash's input is printed).
#   run_fuzzer.sh TARGET CORPUS RUNS
set -eu
target=$1 corpus=$2 runs=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/kalendrion-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
status=0
"$target" -runs="$runs" -seed=1 -timeout=20 -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work" "$corpus" || status=$?
for artifact in "$work"/crash-* "$work"/timeout-* "$work"/leak-* "$work"/oom-*; do
  [ -e "$artifact" ] || continue
  echo "input of $(basename "$artifact"):"
  od -A x -t x1z "$artifact" | head -40
done
exit "$status"
