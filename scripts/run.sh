#!/usr/bin/env bash
# Installs what is missing, builds the program alone (a release build without tests or
# benchmarks, so it needs only the run packages) and starts it.
#
# scripts/run.sh --web builds the web page instead and serves it on this machine only
# (127.0.0.1; the port is SUMORA_WEB_PORT, 8000 unless set) until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "${1:-}" == --web ]]; then
    scripts/deps.sh web
    cmake --preset web-app >/dev/null
    cmake --build --preset web-app --target web_page
    port="${SUMORA_WEB_PORT:-8000}"
    echo "Sumora is at http://127.0.0.1:${port}/ - open it in a browser; Ctrl+C stops the server."
    exec /usr/bin/python3 -m http.server "${port}" --bind 127.0.0.1 --directory build/web-app/site
fi
scripts/deps.sh run
cmake --preset app >/dev/null
cmake --build --preset app --target Sumora
# A desktop session has a private runtime folder; a bare root shell has none, and Qt would say so.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi
exec build/app/app/Sumora "$@"
