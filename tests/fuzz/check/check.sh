#!/usr/bin/env bash
# Checks scripts/fuzz.sh itself: tests/fuzz/check/check.sh <source folder> <work folder> <clang++>
# Two small targets that fail are run through the script as CI runs the readers' targets:
# check_crash crashes on one seed (libFuzzer keeps that input), check_sigkill is killed by SIGKILL
# on an input shorter than the one before it (only last-input can keep it). The script must fail,
# name each target as FAILED (the killed one with its signal) and keep for each an artifact
# byte-equal to the input that ran last. They are built here, apart from the fuzz build, so the
# real fuzz step never runs them.
set -uo pipefail
src=$1 work=$2 cxx=$3
if ! command -v "$cxx" >/dev/null; then
  echo "clang++ with libFuzzer is needed for this check (scripts/install-deps.sh installs it), found '$cxx'"
  exit 1
fi
rm -rf "$work"
mkdir -p "$work/objects" "$work/bin" "$work/seeds/check_crash" "$work/seeds/check_sigkill"
flags=(-std=c++20 -O1 -Wall -Wextra -Werror -fsanitize=fuzzer-no-link)
# Built as tests/fuzz/CMakeLists.txt builds every target: the entry point renamed, KeepLastInput.cpp in front.
"$cxx" "${flags[@]}" -c "$src/tests/fuzz/KeepLastInput.cpp" -o "$work/objects/KeepLastInput.o" || exit 1
for target in check_crash:CrashingTarget check_sigkill:KilledTarget; do
  name=${target%%:*} source=$src/tests/fuzz/check/${target#*:}.cpp
  "$cxx" "${flags[@]}" -DLLVMFuzzerTestOneInput=SdFuzzTestOneInput -c "$source" -o "$work/objects/$name.o" &&
    "$cxx" -fsanitize=fuzzer "$work/objects/$name.o" "$work/objects/KeepLastInput.o" -o "$work/bin/$name" || exit 1
done
printf 'a' >"$work/seeds/check_crash/1"
printf 'crash' >"$work/seeds/check_crash/2"
printf 'crashes' >"$work/seeds/check_crash/3"
for size in 100 200 300; do  # bytes
  head -c "$size" /dev/urandom >"$work/seeds/check_sigkill/$size"
done

export SD_FUZZ_CHECK_KILLED_BY=$work/killed-by
# 10 seconds per target at most: both fail within their first inputs.
SD_FUZZ_TARGETS=$work SD_FUZZ_JOBS=2 "$src/scripts/fuzz.sh" 10 >"$work/output" 2>&1
status=$?
cat "$work/output"
echo "--- scripts/fuzz.sh exited with status $status"

failures=0
fail() {
  echo "CHECK FAILED: $*"
  failures=$((failures + 1))
}
# The artifact named by the target's FAILED line, whose reason begins as given.
failed_line() { grep -q "^FAILED  $1 ($2.*): " "$work/output"; }
artifact() { sed -n "s/^FAILED  $1 ($2.*): \(.*\)\$/\1/p" "$work/output"; }
same() { [ -f "$1" ] && [ -f "$2" ] && cmp -s "$1" "$2"; }

[ "$status" -ne 0 ] || fail "the script succeeded although both targets failed"
printf 'crash' >"$work/crash-input"
crashed=$(artifact check_crash "exit status")
if ! failed_line check_crash "exit status"; then
  fail "no line 'FAILED  check_crash (exit status ...): <artifact>'"
elif ! same "$crashed" "$work/crash-input"; then
  fail "check_crash's artifact '$crashed' is not the input that crashed it"
fi
same "$work/runs/check_crash/last-input" "$work/crash-input" ||
  fail "check_crash's last-input is not the input that crashed it"
[ -f "$work/killed-by" ] || fail "check_sigkill was never killed"
killed=$(artifact check_sigkill "signal KILL")
if ! failed_line check_sigkill "signal KILL"; then
  fail "no line 'FAILED  check_sigkill (signal KILL ...): <artifact>'"
elif ! same "$killed" "$work/killed-by"; then
  fail "check_sigkill's artifact '$killed' is not the input that was running when it was killed"
fi
[ "$failures" -eq 0 ] || exit 1
echo "scripts/fuzz.sh reports both failures with the inputs that ran last"
