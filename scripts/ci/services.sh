#!/usr/bin/env bash
# The services' tests on PostgreSQL as well as SQLite: starts a PostgreSQL
# cluster of its own in a temporary folder (as an unprivileged user: nobody
# when run as root), runs services_tests against it with
# VELMORA_TEST_POSTGRES set, and stops and removes the cluster after.
#   scripts/ci/services.sh [BUILD]    (default build/, built if needed)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
jobs=${VELMORA_JOBS:-$(nproc)}
scripts/setup.sh
if [ ! -f "$build/CMakeCache.txt" ]; then cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null; fi
cmake --build "$build" -j"$jobs" --target services_tests velmora-services velmora-services-test

pgbin=/usr/lib/postgresql/15/bin
work=$(mktemp -d /tmp/velmora-pg.XXXXXX)
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$work"
  as_owner=(runuser -u nobody --)
fi
stop() {
  "${as_owner[@]}" "$pgbin/pg_ctl" -D "$work/data" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap stop EXIT

# A free port on the loopback for the cluster.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"${as_owner[@]}" "$pgbin/initdb" -D "$work/data" -U velmora -A trust -E UTF8 --no-instructions >"$work/initdb.log" 2>&1 ||
  { cat "$work/initdb.log" >&2; exit 1; }
"${as_owner[@]}" "$pgbin/pg_ctl" -D "$work/data" -l "$work/postgres.log" -w \
  -o "-c listen_addresses=127.0.0.1 -p $port -k $work -c max_connections=400" start >/dev/null ||
  { cat "$work/postgres.log" >&2; exit 1; }
"${as_owner[@]}" "$pgbin/createdb" -h 127.0.0.1 -p "$port" -U velmora velmora
export VELMORA_TEST_POSTGRES="postgresql://velmora@127.0.0.1:$port/velmora"
echo "services: PostgreSQL $("$pgbin/postgres" --version | awk '{print $3}') on 127.0.0.1:$port"
# The suites' PostgreSQL halves (ctest runs the SQLite ones), each test in
# its own process and schema.
ctest --test-dir "$build" --output-on-failure -j"$jobs" -R '^Postgres/'

