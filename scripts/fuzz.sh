#!/usr/bin/env bash
# Fuzzes every reader: scripts/fuzz.sh <seconds per target> [target name pattern]
# Configures the clang build in build-fuzz (SD_FUZZ_BUILD_DIR), builds the targets and runs each
# for the given time over a copy of its seeds. Fails on any crash, leak, timeout or failed check;
# the input that caused it is kept in <build>/fuzz/runs/<target>/artifacts/ and named in the output
# with the target. A target killed by a signal before libFuzzer wrote the input (the kernel's
# out-of-memory killer, say) leaves the last input it ran there as artifacts/last-input.
# SD_FUZZ_TARGETS names a folder laid out like <build>/fuzz (bin/, seeds/, dicts/) whose targets
# are run as they are, without configuring or building (tests/fuzz/check runs the script so).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?"usage: scripts/fuzz.sh <seconds per target> [target name pattern]"}
pattern=${2:-}
dir=${SD_FUZZ_BUILD_DIR:-$root/build-fuzz}
jobs=${SD_FUZZ_JOBS:-$(( ($(nproc) + 1) / 2 ))}
out=${SD_FUZZ_TARGETS:-}
if [ -z "$out" ]; then
  "$root/scripts/install-deps.sh"
  # Configured every time, so the seed folders follow the shipped files and the fixtures.
  CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DSD_FUZZ=ON -DSD_BUILD_BENCH=OFF >/dev/null
  cmake --build "$dir" --target fuzz_targets --parallel "$(nproc)"
  out=$dir/fuzz
fi
rm -rf "$out/runs"
mkdir -p "$out/runs"
export QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1
# The targets' program folders, in memory where possible; removed at the end, with those of
# targets that crashed.
TMPDIR=$(mktemp -d -p "$([ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")" sdfuzz-run.XXXXXX)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
run_one() {
  local name=$1 work=$out/runs/$1 status=0
  mkdir -p "$work/artifacts"
  cp -r "$out/seeds/$name" "$work/corpus"
  local dict=()
  [ -f "$out/dicts/$name.dict" ] && dict=(-dict="$out/dicts/$name.dict")
  # Each input is written to last-input before it runs (tests/fuzz/KeepLastInput.cpp).
  (cd "$work" && SD_FUZZ_LAST_INPUT="$work/last-input" "$out/bin/$name" "${dict[@]}" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/artifacts/" corpus) \
      >"$work/log" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then
    echo "ok      $name ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$') runs)"
    return 0
  fi
  local how="exit status $status"
  [ "$status" -gt 128 ] && how="signal $(kill -l $((status - 128)) 2>/dev/null || echo $((status - 128)))"
  # A target killed by a signal libFuzzer does not catch writes no artifact: keep the last input.
  if [ -z "$(ls -A "$work/artifacts")" ] && [ -f "$work/last-input" ]; then
    cp "$work/last-input" "$work/artifacts/last-input"
    how="$how before libFuzzer kept the input; the last input run"
  fi
  echo "FAILED  $name ($how): $(ls -d "$work"/artifacts/* 2>/dev/null | head -1)"
  tail -n 60 "$work/log"
  return 1
}
export -f run_one
export out seconds
targets=$(cd "$out/bin" && ls | grep -- "$pattern" || true)
[ -n "$targets" ] || { echo "no fuzz target matches '$pattern'"; exit 1; }
echo "Fuzzing $(echo "$targets" | wc -l) targets for ${seconds}s each, $jobs at a time"
# Every target runs to its end; the step fails when any of them failed.
echo "$targets" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {}
