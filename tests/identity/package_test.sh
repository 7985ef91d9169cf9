#!/usr/bin/env bash
# The Debian package from end to end: builds it with CPack, checks its fields and files, has
# lintian check it (any error or warning fails), installs it with apt, starts the installed
# program on a private desktop until its window shows, and removes the package again.
#
# Usage: package_test.sh <cpack> <build folder> <python> <end-to-end harness folder> <lintian>
#
# As root it installs into this machine and removes the package afterwards, even when a check
# fails. It exits 77 (skipped) without touching anything when a package named sumora is
# installed already. Not as root, it unpacks the package into a scratch folder instead.
set -euo pipefail

cpack=$1
build=$2
python=$3
e2e=$4
lintian=$5
licence=$(dirname "$0")/../../LICENSE
scratch=$(mktemp -d)
installed=0

remove_package() {
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=300 sumora \
        >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log" >&2; return 1; }
    installed=0
}

cleanup() {
    if ((installed)); then remove_package || dpkg --purge sumora >/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expect_equal() {  # what, actual, expected
    [[ $2 == "$3" ]] || fail "$1 is '$2', expected '$3'"
    echo "ok: $1 = '$2'"
}

# One package test at a time on a machine: builds in other folders may run theirs as well.
if [[ $(id -u) -eq 0 ]]; then
    exec 9>/var/lock/sumora-package-test.lock
    flock -w 900 9 || fail "another package test held the lock for 15 minutes"
fi

status=$(dpkg-query -W -f='${db:Status-Status}' sumora 2>/dev/null || true)
if [[ $status == installed ]]; then
    echo "A package named sumora is installed already; leaving this machine alone."
    exit 77
fi

"$cpack" --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null
deb=$scratch/package/sumora_1.01_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no package at $deb: $(ls "$scratch/package")"

# The control fields.
expect_equal Package "$(dpkg-deb -f "$deb" Package)" sumora
expect_equal Version "$(dpkg-deb -f "$deb" Version)" 1.01
expect_equal Maintainer "$(dpkg-deb -f "$deb" Maintainer)" "Orvel Software <packages@orvel.example>"
summary=$(dpkg-deb -f "$deb" Description | sed -n 1p)
[[ -n $summary ]] || fail "the package has no description"
[[ $(dpkg-deb -f "$deb" Description | wc -l) -gt 1 ]] || fail "the description has no long text"

# The files, exactly.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$scratch/files"
sort >"$scratch/expected" <<'FILES'
./usr/bin/Sumora
./usr/share/applications/com.orvelsoftware.sumora.desktop
./usr/share/metainfo/com.orvelsoftware.sumora.metainfo.xml
./usr/share/icons/hicolor/32x32/apps/com.orvelsoftware.sumora.png
./usr/share/icons/hicolor/64x64/apps/com.orvelsoftware.sumora.png
./usr/share/icons/hicolor/128x128/apps/com.orvelsoftware.sumora.png
./usr/share/icons/hicolor/256x256/apps/com.orvelsoftware.sumora.png
./usr/share/man/man1/Sumora.1.gz
./usr/share/doc/sumora/copyright
./usr/share/doc/sumora/changelog.gz
FILES
diff -u "$scratch/expected" "$scratch/files" || fail "the package's files differ"
echo "ok: the package holds the executable, the desktop entry, the metainfo, four icons," \
    "the manual page, the copyright and the changelog"

# Debian's own checks, at every level up to warnings.
if ! "$lintian" --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1; then
    cat "$scratch/lintian.log" >&2
    fail "lintian found errors or warnings"
fi
echo "ok: lintian reports no error or warning"

dpkg-deb -x "$deb" "$scratch/root"

# The copyright file's License paragraph holds the text of LICENSE after its copyright line.
awk 'BEGIN { RS = "" } /^License:/' "$scratch/root/usr/share/doc/sumora/copyright" |
    sed '1d; s/^ //; s/^\.$//' >"$scratch/licence.packaged"
sed '1,/^Copyright (c) /d' "$licence" | sed '1{/^$/d}' >"$scratch/licence.expected"
diff -u "$scratch/licence.expected" "$scratch/licence.packaged" ||
    fail "the copyright file does not hold the licence of LICENSE"
echo "ok: the copyright file holds the licence"

# Every shared library the executable needs comes from a package it depends on.
depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g')
needed=$(readelf -d "$scratch/root/usr/bin/Sumora" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[[ -n $needed ]] || fail "readelf found no needed libraries"
for library in $needed; do
    # awk reads to the end: leaving early would end ldconfig by SIGPIPE and fail the pipeline.
    path=$(ldconfig -p | awk -v lib="$library" '$1 == lib && !found { print $NF; found = 1 }')
    [[ -n $path ]] || fail "$library is not on this machine"
    owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")")
    owner=${owner%%:*}
    grep -qx -- "$owner" <<<"$depends" || fail "$library comes from $owner, not a dependency"
    echo "ok: $library from $owner is a dependency"
done
# The fonts that the program names are not found by dpkg-shlibdeps.
grep -qx -- fonts-dejavu-core <<<"$depends" || fail "the package does not depend on fonts-dejavu-core"
echo "ok: fonts-dejavu-core, the fonts that the program names, is a dependency"

# Install it and start the installed program.
if [[ $(id -u) -eq 0 ]]; then
    # Only this package may change: nothing else is installed, upgraded or downloaded.
    changes=$(apt-get install -s --no-install-recommends "$deb" | grep -E '^(Inst|Remv) ' || true)
    expect_equal "what apt would change" "$changes" "Inst sumora (1.01 local-deb [$(dpkg --print-architecture)])"
    installed=1
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        -o DPkg::Lock::Timeout=300 "$deb" >"$scratch/apt.log" 2>&1 ||
        fail "apt-get could not install the package: $(cat "$scratch/apt.log")"
    expect_equal "installed version" "$(dpkg-query -W -f='${Version}' sumora)" 1.01
    expect_equal "program on the PATH" "$(command -v Sumora)" /usr/bin/Sumora
    program=/usr/bin/Sumora
else
    echo "note: not root, so the package is unpacked into a scratch folder instead of installed"
    program=$scratch/root/usr/bin/Sumora
fi

# On a private desktop of the end-to-end harness: the window shows, with the installed icon.
PYTHONPATH=$e2e "$python" -B "$(dirname "$0")/installed_program_test.py" "$program" \
    "$(dirname "$program")/../share/icons/hicolor/32x32/apps/com.orvelsoftware.sumora.png" ||
    fail "the installed program did not show its window as it should"

if ((installed)); then
    remove_package || fail "apt-get could not remove the package"
    status=$(dpkg-query -W -f='${db:Status-Status}' sumora 2>/dev/null || true)
    [[ -z $status || $status == not-installed ]] || fail "after removal the package is '$status'"
    while read -r file; do
        [[ ! -e ${file#.} ]] || fail "${file#.} is still there after removal"
    done <"$scratch/expected"
    echo "ok: removed, none of its files is left"
fi
echo "PASS"
