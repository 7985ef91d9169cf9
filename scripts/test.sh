#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test through CTest: the debug build,
# the engine's fuzzer, the Windows executable under Wine, the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and last the web page in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
for preset in dev fuzz windows sanitize web; do
    echo "=== ${preset} ==="
    cmake --workflow --preset "${preset}"
done
