#!/usr/bin/env bash
# CI: every fuzz target for a short fixed time (20 s each, all at once).
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/setup.sh
scripts/fuzz.sh 20
