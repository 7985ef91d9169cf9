#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing needs, and nothing else.
# Usage: scripts/deps.sh run|web|test
#   run   the desktop program (scripts/run.sh)
#   web   the web page, and the fonts that show it as it was drawn (scripts/run.sh --web)
#   test  everything that the tests and benchmarks of every preset need
# Quick when everything is there already: it only asks dpkg.
set -euo pipefail

run_packages=(
    cmake ninja-build g++ python3
    qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libfontconfig-dev libxkbcommon-dev pkg-config
    fonts-dejavu-core
)
web_packages=(
    cmake ninja-build python3
    clang lld wasi-libc libc++-dev-wasm32 libclang-rt-dev-wasm32 nodejs node-jsdom
    fonts-dejavu-core fonts-dejavu-extra
)
test_packages=(
    "${run_packages[@]}"
    "${web_packages[@]}"
    chromium chromium-driver python3-selenium
    webkit2gtk-driver firefox-esr python3-websockets
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format clang-tidy-22
    xvfb x11-utils x11-apps xdotool openbox imagemagick weston qt6-wayland
    libxcb-damage0-dev libxcb-xtest0-dev
    at-spi2-core dbus-x11 python3-pyatspi
    g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    python3-pefile icoutils wine wine64 fonts-wine libxfixes3
    wixl msitools
    desktop-file-utils appstream dpkg-dev fakeroot file locales lintian
)

case "${1:-}" in
    run) wanted=("${run_packages[@]}") ;;
    web) wanted=("${web_packages[@]}") ;;
    test) wanted=("${test_packages[@]}") ;;
    *) echo "usage: $0 run|web|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ "$status" == installed ]] || missing+=("$package")
done

as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        return 1
    fi
}

# npm comes with some builds of nodejs and is a package of its own in Debian's, which conflicts
# with the others: it is asked for only where the installed nodejs lacks it.
if [[ "${1}" == test ]] && ! command -v npm >/dev/null 2>&1; then
    missing+=(npm)
fi

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    if ! as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q ||
        ! as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
            --no-install-recommends "${missing[@]}"; then
        echo "Could not install the packages. As root, run:" >&2
        echo "  apt-get install ${missing[*]}" >&2
        exit 1
    fi
fi

# The locale tests need a locale whose decimal separator is a comma.
if [[ "${1}" == test ]] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8 ||
        echo "note: could not generate the de_DE.UTF-8 locale; the locale test will be skipped" >&2
fi

# What the web tests and benchmarks take from npm, as the lock file pins it: installed anew when
# it is missing or older than the lock file.
if [[ "${1}" == test ]]; then
    web_tests="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/web"
    if [[ ! -f "${web_tests}/node_modules/.package-lock.json" ||
        "${web_tests}/package-lock.json" -nt "${web_tests}/node_modules/.package-lock.json" ]]; then
        (cd "${web_tests}" && npm ci --no-audit --no-fund) ||
            echo "note: npm ci failed in tests/web; the tests and reports that need its packages are skipped" >&2
    fi
fi
