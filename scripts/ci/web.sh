#!/usr/bin/env bash
# CI: builds the browser version with the README's command and plays it in
# Debian's chromium (tests/web, node's test runner).
set -euo pipefail
cd "$(dirname "$0")/../.."
export DEBIAN_FRONTEND=noninteractive
need=()
command -v chromium >/dev/null 2>&1 || need+=(chromium)
command -v node >/dev/null 2>&1 || need+=(nodejs)
command -v npm >/dev/null 2>&1 || need+=(npm)
if ((${#need[@]})); then
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
scripts/web/build.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error && node --test)
