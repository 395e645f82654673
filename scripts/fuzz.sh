#!/usr/bin/env bash
# Builds the text codec fuzzers with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz/ and runs each of them for SECONDS seconds. Fails when any fuzzer finds a fault;
# the input that shows it is left in build-fuzz/findings/.
#   scripts/fuzz.sh SECONDS
set -euo pipefail

seconds=${1:?usage: scripts/fuzz.sh SECONDS}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-fuzz

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$root/plugin/fuzz" -B "$build" "${generator[@]}" \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j8

mkdir -p "$build/findings"
for codec in base64_encode base64_decode quoted_printable_encode quoted_printable_decode \
             url_component_encode url_component_decode; do
  corpus=$build/corpus/$codec
  mkdir -p "$corpus"
  echo "== fuzz_$codec for ${seconds}s"
  log=$build/fuzz_$codec.log
  if ! "$build/fuzz_$codec" "$corpus" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/findings/$codec-" \
      >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz_$codec found a fault (full log: $log)" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units' "$log" || true
done
echo "all fuzzers ran ${seconds}s without a fault"
