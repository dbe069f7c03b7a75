#!/usr/bin/env bash
# The services' tests on PostgreSQL: starts a PostgreSQL cluster of its own
# in a temporary folder (scripts/with-postgres.sh: as an unprivileged user,
# nobody when run as root), runs the PostgreSQL cases of services_tests
# against it, and stops and removes the cluster after.
#   scripts/ci/services.sh [BUILD]    (default build/, built if needed)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
jobs=${VELMORA_JOBS:-$(nproc)}
scripts/setup.sh
if [ ! -f "$build/CMakeCache.txt" ]; then cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null; fi
cmake --build "$build" -j"$jobs" --target services_tests velmora-services velmora-services-test

# The suites' PostgreSQL halves (ctest runs the SQLite ones), each test in
# its own process and schema.
scripts/with-postgres.sh ctest --test-dir "$build" --output-on-failure -j"$jobs" -R '^Postgres/'
