#!/usr/bin/env bash
# Builds the core's libFuzzer targets with clang in build-fuzz/ and runs each for a set time
# (default 600 s), two at a time at the lowest priority, starting from the seeds in fuzz/corpus/.
# Usage: scripts/fuzz.sh [seconds] [target...]
# A crash stops that target and leaves its input in build-fuzz/artifacts/<target>/; the script
# exits non-zero when any target found one. Each target's log is build-fuzz/logs/<target>.log.
set -euo pipefail
. "$(dirname "$0")/common.sh"

SECONDS_PER_TARGET="${1:-600}"
shift || true
FUZZ_DIR="$ROOT/build-fuzz"
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(fuzz_line_file fuzz_ascii_to_unicode fuzz_key_tables fuzz_search
  fuzz_source_image)

cmake -S "$ROOT" -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTARVIK_FUZZ=ON >/dev/null
nice -n 19 cmake --build "$FUZZ_DIR" --target fuzz

run_target() {
  local target="$1"
  local corpus="$FUZZ_DIR/corpus/$target" artifacts="$FUZZ_DIR/artifacts/$target/"
  mkdir -p "$corpus" "$artifacts" "$FUZZ_DIR/logs"
  local options=(-max_total_time="$SECONDS_PER_TARGET" -max_len=4096 -timeout=10 -rss_limit_mb=2048
    -print_final_stats=1 -artifact_prefix="$artifacts")
  [ "$target" = fuzz_line_file ] && options+=(-dict="$ROOT/fuzz/json.dict")
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    nice -n 19 "$FUZZ_DIR/bin/$target" "${options[@]}" "$corpus" "$ROOT/fuzz/corpus/$target" \
    >"$FUZZ_DIR/logs/$target.log" 2>&1
}

summarize() {
  local target="$1" status="$2"
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$FUZZ_DIR/logs/$target.log" | grep -o '[0-9]*$' || echo "?")
  echo "fuzz: $target: $runs executions, $([ "$status" -eq 0 ] && echo "no crash" || echo "FOUND A CRASH (see $FUZZ_DIR/logs/$target.log)")"
}

failed=0
for ((i = 0; i < ${#TARGETS[@]}; i += 2)); do
  pids=()
  for target in "${TARGETS[@]:i:2}"; do
    run_target "$target" &
    pids+=("$!")
  done
  for j in "${!pids[@]}"; do
    status=0
    wait "${pids[$j]}" || status=$?
    summarize "${TARGETS[$((i + j))]}" "$status"
    [ "$status" -eq 0 ] || failed=1
  done
done
exit "$failed"
