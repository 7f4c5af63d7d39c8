#!/usr/bin/env bash
# Builds the libFuzzer binaries of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (TARN_ASAN) in BUILD_DIR (default build-fuzz) and
# runs every target for FUZZ_SECONDS (default 60) at once, each from the
# committed seed corpus plus what earlier runs found. A crash or hang input
# (or an undefined-behaviour report) is left in BUILD_DIR/fuzz-findings/<target>/;
# copy it to fuzz/findings/<target>/ so that the replay test keeps it fixed.
set -euo pipefail

BUILD_DIR=${1:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-60}
ROOT=$(cd "$(dirname "$0")/.." && pwd)

CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD_DIR" -DTARN_FUZZ=ON -DTARN_ASAN=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target fuzz_targets

targets=()
for bin in "$BUILD_DIR"/fuzz/fuzz_*; do
  [ -f "$bin" ] && [ -x "$bin" ] && targets+=("$(basename "$bin" | sed 's/^fuzz_//')")
done

export ASAN_OPTIONS=detect_leaks=0
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$BUILD_DIR/fuzz-corpus/$t" "$BUILD_DIR/fuzz-findings/$t"
  "$BUILD_DIR/fuzz/fuzz_$t" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$t/" \
    "$BUILD_DIR/fuzz-corpus/$t" "$ROOT/fuzz/corpus/$t" >"$BUILD_DIR/fuzz-$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "$t: $(grep -E '^Done|#[0-9]+.*DONE' "$BUILD_DIR/fuzz-$t.log" | tail -1)"
  else
    echo "$t: FINDING, see $BUILD_DIR/fuzz-$t.log and $BUILD_DIR/fuzz-findings/$t/"
    status=1
  fi
done
exit $status
