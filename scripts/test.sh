#!/usr/bin/env bash
# Installs what is missing, then checks the formatting, builds and runs every test: once in a
# normal build (followed by clang-tidy on its sources), once with AddressSanitizer and
# UndefinedBehaviorSanitizer, then the end-to-end tests and a short fuzzing run.
# The builds live in build-test/ and build-test-asan/, apart from the player's build-run/ and a
# developer's build/, with warnings as errors. They use all cores, or JOBS of them when JOBS is
# set. Under CI=true a step that cannot run fails the run instead of being skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=${JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
build=build-test
asan_build=build-test-asan

step() { printf '\n== %s\n' "$*"; }
# A step that cannot run: a note on a developer's machine, a failure in CI.
skipped() {
  if [ "${CI:-}" = true ]; then
    printf 'FAILED: %s (under CI=true nothing may be skipped)\n' "$*" >&2
    exit 1
  fi
  printf 'skipped: %s\n' "$*"
}

# First, since it takes seconds and needs no build.
step "formatting (clang-format)"
bash scripts/lint.sh format

step "normal build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERBALUNE_WERROR=ON >/dev/null
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs"

step "static analysis (clang-tidy)"
JOBS=$jobs bash scripts/lint.sh tidy "$build"

step "sanitizer build (ASan + UBSan)"
cmake -S . -B "$asan_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVERBALUNE_SANITIZE=ON \
  -DVERBALUNE_BENCH=OFF -DVERBALUNE_WERROR=ON >/dev/null
cmake --build "$asan_build" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$asan_build" --output-on-failure -j"$jobs"

step "end-to-end tests"
if [ -x tests/e2e/run.sh ]; then
  tests/e2e/run.sh "$build"
else
  skipped "tests/e2e/run.sh is missing or not executable"
fi

step "fuzzing"
if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh "${FUZZ_SECONDS:-10}"
else
  skipped "scripts/fuzz.sh is missing or not executable"
fi
step "all tests passed"
