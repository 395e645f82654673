#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
# The player's build lives in build-run/ alone, so that the test builds never reconfigure it: the
# game is build-run/bin/verbalune and its scores are build-run/bin/db4.sqlite. The build uses all
# cores, or JOBS of them when JOBS is set.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=build-run

# Scores kept by an earlier version of this script, which built in build/: they are copied over
# once, before the build would create an empty database, and the old file is left where it is.
old_db=build/bin/db4.sqlite
db=$build/bin/db4.sqlite
if [ ! -e "$db" ] && [ -f "$old_db" ]; then
  mkdir -p "$build/bin"
  # sqlite3's own copy, so that a half-written change is never carried over.
  if ! sqlite3 "$old_db" ".timeout 5000" ".backup '$db'"; then
    rm -f "$db"
    echo "Could not copy the scores in $old_db to $db; nothing was changed." >&2
    echo "Close a game that may be using it (or move a damaged file aside), then start again." >&2
    exit 1
  fi
  echo "Scores copied from $old_db to $db (the old file is kept)."
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERBALUNE_BENCH=OFF \
  -DVERBALUNE_WERROR=OFF >/dev/null
cmake --build "$build" --target verbalune -j"${JOBS:-$(nproc)}"
exec "$build/bin/verbalune" "$@"
