#!/usr/bin/env bash
# Installs what is missing, builds the program alone (a release build without tests or
# benchmarks, so it needs only the run packages) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake --preset app >/dev/null
cmake --build --preset app --target Sumora
# A desktop session has a private runtime folder; a bare root shell has none, and Qt would say so.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi
exec build/app/app/Sumora "$@"
