#!/usr/bin/env bash
# Serves the browser build on this machine only: scripts/web/serve.sh [PORT]
# (default 8080), then open http://127.0.0.1:PORT/ in a browser. Only the
# page's files are served, compressed as they were written (serve.py).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
port="${1:-8080}"
[ -f "$root/build-web/index.html" ] || { echo "no build-web/ yet: run scripts/web/build.sh first" >&2; exit 1; }
echo "Velmora: http://127.0.0.1:$port/"
exec /usr/bin/python3 "$root/scripts/web/serve.py" "$root/build-web" "$port"
