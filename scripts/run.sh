#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERBALUNE_BENCH=OFF >/dev/null
cmake --build build --target verbalune -j"$(nproc)"
exec build/bin/verbalune "$@"
