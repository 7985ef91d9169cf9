#!/usr/bin/env bash
# Installs what is missing, builds the program in the release preset and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake --preset release >/dev/null
cmake --build --preset release --target Sumora
exec build/release/app/Sumora "$@"
