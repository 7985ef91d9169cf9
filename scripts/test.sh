#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test through CTest, in two lanes at once:
# - the debug build under AddressSanitizer and UndefinedBehaviorSanitizer, checked by clang-tidy,
#   and its tests;
# - beside it, the Windows executable and its tests under Wine, the web page in headless
#   Chromium and the engine's fuzzers. Their builds are small and their tests mostly wait on the
#   clock (a two-minute random walk under Wine, one of a minute in the browser), so they fill
#   the time the first lane leaves on the second core.
# The second lane's output follows the first's; the command fails when either lane fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

run_presets() {
    local preset
    for preset in "$@"; do
        echo "=== ${preset} ($(date +%T)) ==="
        cmake --workflow --preset "${preset}" || return 1
    done
    echo "=== done ($(date +%T)) ==="
}

mkdir -p build
beside_log=build/test-beside.log
run_presets windows web fuzz >"${beside_log}" 2>&1 &
beside=$!
trap 'kill "${beside}" 2>/dev/null || true' EXIT

status=0
run_presets dev || status=1
wait "${beside}" || status=1
trap - EXIT
echo "=== windows, web and fuzz, run beside the above (${beside_log}) ==="
cat "${beside_log}"
exit "${status}"
