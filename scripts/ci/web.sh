#!/usr/bin/env bash
# CI: builds the browser version with the README's command and plays it in
# Debian's chromium (tests/web, node's test runner).
set -euo pipefail
cd "$(dirname "$0")/../.."
# Node may come from outside Debian, so these are looked for as commands.
need=()
command -v chromium >/dev/null 2>&1 || need+=(chromium)
command -v node >/dev/null 2>&1 || need+=(nodejs)
command -v npm >/dev/null 2>&1 || need+=(npm)
if ((${#need[@]})); then scripts/install-packages.sh "${need[@]}"; fi
scripts/web/build.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error && node --test)
