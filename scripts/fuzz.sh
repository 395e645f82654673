#!/usr/bin/env bash
# Builds the text codec fuzzers with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz/ and runs them: the six on the codec cores, and the one that loads the built
# plug-in through a strict host. SECONDS is each core fuzzer's share as if there were six of them;
# the seven share the same total, 6 x SECONDS, equally. Fails when any fuzzer finds a fault; the
# input that shows it is left in build-fuzz/findings/. The build uses JOBS jobs (all cores when
# unset).
#   scripts/fuzz.sh SECONDS
set -euo pipefail

seconds=${1:?usage: scripts/fuzz.sh SECONDS}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-fuzz

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$root/plugin/fuzz" -B "$build" "${generator[@]}" \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}"

# Each fuzzer with the longest input it takes: the quoted-printable encoder's line steps survey
# the input 4 KiB at a time, so its inputs reach every stretch of them only well past that; the
# Base64 line steps take lines of up to 4 096 characters.
fuzzers=(base64_encode:16384 base64_decode:16384 quoted_printable_encode:65536
         quoted_printable_decode:65536 url_component_encode:4096 url_component_decode:4096
         plugin_host:65536)
share=$(( 6 * seconds / ${#fuzzers[@]} ))
(( share > 0 )) || share=1

# Seeds long enough for the paths that a short run would not grow its inputs to: lines that run
# past the encoders' write-ahead, which only texts of some kilobytes have, and the
# quoted-printable plan that fills up, which only long input of very short lines gives.
random_bytes() { head -c "$1" /dev/urandom; }
seed() {  # seed FUZZER NAME: the seed's bytes on standard input, kept once written
  local file=$build/corpus/$1/seed-$2
  mkdir -p "$build/corpus/$1"
  if [ -s "$file" ]; then cat >/dev/null; else cat >"$file"; fi
}
for width in 76:L 36:$ 0:'\000'; do  # the width's low byte as a character, the others 0
  { printf "${width#*:}"'\000\000\000'; random_bytes 9000; } | seed base64_encode "width-${width%%:*}"
done
random_bytes 9000 | base64 -w 76 | seed base64_decode lines
random_bytes 9000 | seed quoted_printable_encode bytes
for _ in $(seq 1200); do printf 'abcdefghij\r'; done | seed quoted_printable_encode short-lines
for _ in $(seq 800); do printf 'text =41=3D=\r\nmore \t=\nend\r\n'; done |
  seed quoted_printable_decode text
for method in 0 1 2 3 4 5; do  # each method, DefineEncoding offered, lines of 76
  { printf "\\00$method"'\003L\000\000\000'; random_bytes 9000; } | seed plugin_host "method-$method"
done

mkdir -p "$build/findings"
for entry in "${fuzzers[@]}"; do
  codec=${entry%%:*}
  max_len=${entry##*:}
  corpus=$build/corpus/$codec
  mkdir -p "$corpus"
  echo "== fuzz_$codec for ${share}s, inputs up to $max_len bytes"
  log=$build/fuzz_$codec.log
  if ! "$build/fuzz_$codec" "$corpus" -max_total_time="$share" -max_len="$max_len" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/findings/$codec-" \
      >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz_$codec found a fault (full log: $log)" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units' "$log" || true
done
echo "all fuzzers ran ${share}s each without a fault"
