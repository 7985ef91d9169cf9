#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test through CTest, in three lanes at once:
# - the debug build under AddressSanitizer and UndefinedBehaviorSanitizer and its tests, then the
#   engine's fuzzers;
# - beside it, the Windows executable and its tests under Wine (a two-minute random walk among
#   them);
# - and the web page in headless browsers (a random walk of a minute among them).
# The last two builds are small and their tests mostly wait on the clock, so they fill the time
# the first lane leaves on the processor.
# clang-tidy checks the debug and the Windows build while their tests run, which leave the
# processor idle while they wait for windows. The other lanes' output follows the first's; the
# command fails when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

# Configures, builds and tests one preset, as `cmake --workflow --preset <preset>` does; where the
# preset checks the code, the check runs beside the tests and its output follows theirs.
run_preset() {
    local preset=$1
    echo "=== ${preset} ($(date +%T)) ==="
    cmake --preset "${preset}" || return 1
    if ! cmake --build --preset "${preset}" --target help | grep '^tidy:' >/dev/null; then
        cmake --build --preset "${preset}" && ctest --preset "${preset}"
        return
    fi
    cmake --build --preset "${preset}" --target all || return 1
    local tidy_log="build/${preset}/tidy.log"
    cmake --build --preset "${preset}" --target tidy >"${tidy_log}" 2>&1 &
    local tidy=$!
    local status=0
    ctest --preset "${preset}" || status=1
    wait "${tidy}" || status=1
    echo "--- clang-tidy on ${preset} ($(date +%T)) ---"
    cat "${tidy_log}"
    return "${status}"
}

run_presets() {
    local preset status=0
    for preset in "$@"; do
        run_preset "${preset}" || status=1
    done
    echo "=== done ($(date +%T)) ==="
    return "${status}"
}

mkdir -p build
beside=()
for lane in windows web; do
    run_presets "${lane}" >"build/test-${lane}.log" 2>&1 &
    beside+=($!)
done
trap 'kill "${beside[@]}" 2>/dev/null || true' EXIT

status=0
run_presets dev fuzz || status=1
for pid in "${beside[@]}"; do
    wait "${pid}" || status=1
done
trap - EXIT
for lane in windows web; do
    echo "=== ${lane}, run beside the above (build/test-${lane}.log) ==="
    cat "build/test-${lane}.log"
done
# The same scenarios on every backend, side by side.
echo "=== the conformance table ==="
/usr/bin/python3 -B tests/conformance/table.py build/dev/conformance build/windows/conformance \
    build/web/conformance || true
exit "${status}"
