#!/usr/bin/env bash
# Source checks that scripts/test.sh runs:
#   scripts/lint.sh format        clang-format --dry-run -Werror over our sources (no file changes)
#   scripts/lint.sh tidy BUILD    clang-tidy (the repository's .clang-tidy) over the sources of
#                                 BUILD/compile_commands.json, on JOBS cores (default: all); the
#                                 build must have run, since some sources include generated files
# Each fails when a file needs a change.
set -euo pipefail
cd "$(dirname "$0")/.."

# Our own code is every C and C++ source of the repository outside the build folders (the
# third-party code comes in through system headers only): the files that git knows or would
# take, or all of them outside a git checkout.
our_sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' '*.c' |
      while IFS= read -r f; do [ -f "$f" ] && printf '%s\n' "$f"; done
  else
    find . -path './build*' -prune -o -path './.git' -prune -o -type f \
      \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -printf '%P\n'
  fi | sort -u
}

check_format() {
  local files
  mapfile -t files < <(our_sources)
  echo "clang-format: ${#files[@]} files"
  local out
  if ! out=$(clang-format --dry-run -Werror "${files[@]}" 2>&1); then
    # One line per file that differs, with the number of places, rather than every place.
    grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$out" | cut -d: -f1 | uniq -c >&2 ||
      printf '%s\n' "$out" >&2
    echo "FAILED: these files differ from .clang-format (clang-format -i FILE fixes one)" >&2
    return 1
  fi
}

check_tidy() {
  local build=${1:?usage: scripts/lint.sh tidy BUILD_DIR}
  local jobs=${JOBS:-$(nproc)}
  [ -f "$build/compile_commands.json" ] || {
    echo "FAILED: $build/compile_commands.json is missing (configure and build $build first)" >&2
    return 1
  }
  # Only our sources: the build folders' own generated files (moc output) are left out.
  local root filter
  root=$(pwd -P | sed 's/[][\.*^$+?(){}|]/\\&/g')
  filter="^$root/(?!build)"
  local log
  log=$(mktemp)
  local status=0
  if command -v run-clang-tidy >/dev/null; then
    run-clang-tidy -quiet -p "$build" -j "$jobs" -extra-arg=-Wno-error "$filter" >"$log" 2>&1 ||
      status=$?
  else
    python3 -c 'import json, sys; [print(e["file"]) for e in json.load(open(sys.argv[1]))]' \
      "$build/compile_commands.json" | grep -E "^$root/" | grep -vE "^$root/build" | sort -u |
      xargs -r -P "$jobs" -n 4 clang-tidy -quiet -p "$build" --extra-arg=-Wno-error >"$log" 2>&1 ||
      status=$?
  fi
  # The findings alone, once each (a header's come once per source that includes it), without
  # the commands, the counts of suppressed warnings and the terminal colours.
  sed -E 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '(warning|error): ' | sort -u || true
  if [ "$status" -ne 0 ]; then
    echo "FAILED: clang-tidy found errors (full output: $log)" >&2
    return 1
  fi
  rm -f "$log"
}

case "${1:-}" in
  format) check_format ;;
  tidy) shift; check_tidy "$@" ;;
  *) echo "usage: scripts/lint.sh format | tidy BUILD_DIR" >&2; exit 2 ;;
esac
