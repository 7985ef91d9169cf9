#!/usr/bin/env bash
# Builds the program a second time, in a fresh folder with the same settings as this build, and
# checks that the executable and the Debian package come out byte for byte the same.
#
# Usage: reproducible_test.sh <cmake> <cpack> <source folder> <this build folder> <setting>...
# where each setting is a -DNAME=VALUE that the second build must share with this one.
set -euo pipefail

cmake=$1
cpack=$2
source=$3
this=$4
shift 4

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
other=$scratch/elsewhere/build

"$cmake" -S "$source" -B "$other" "$@" -DBUILD_TESTING=OFF -DSUMORA_SYSTEM_TESTS=OFF \
    >"$scratch/configure.log" ||
    { cat "$scratch/configure.log"; exit 1; }
start=$(date +%s)
"$cmake" --build "$other" --target Sumora -j 2 >"$scratch/build.log" ||
    { tail -n 50 "$scratch/build.log"; exit 1; }
echo "second build: $(($(date +%s) - start)) s"

same=1
if cmp "$this/app/Sumora" "$other/app/Sumora"; then
    echo "ok: the executable is the same ($(stat -c %s "$this/app/Sumora") bytes)"
else
    same=0
    echo "FAIL: the executables differ, first differing bytes:"
    cmp -l "$this/app/Sumora" "$other/app/Sumora" | head -n 10 || true
    strings -a "$other/app/Sumora" | grep -F -e "$source" -e "$other" | head -n 10 || true
fi

# Packages of both builds, with the same SOURCE_DATE_EPOCH as a release would set.
export SOURCE_DATE_EPOCH=1700000000
"$cpack" --config "$this/CPackConfig.cmake" -B "$scratch/this" >/dev/null
"$cpack" --config "$other/CPackConfig.cmake" -B "$scratch/other" >/dev/null
this_deb=$(ls "$scratch"/this/*.deb)
other_deb=$(ls "$scratch"/other/*.deb)
if cmp "$this_deb" "$other_deb"; then
    echo "ok: the package is the same ($(stat -c %s "$this_deb") bytes)"
else
    same=0
    echo "FAIL: the packages differ"
fi
((same))
