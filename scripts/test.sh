#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: once in a normal build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the end-to-end tests and a short fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

step() { printf '\n== %s\n' "$*"; }

step "normal build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

step "sanitizer build (ASan + UBSan)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVERBALUNE_SANITIZE=ON -DVERBALUNE_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

if [ -x tests/e2e/run.sh ]; then
  step "end-to-end tests"
  tests/e2e/run.sh build
fi

if [ -x scripts/fuzz.sh ]; then
  step "fuzzing"
  scripts/fuzz.sh "${FUZZ_SECONDS:-10}"
fi
step "all tests passed"
