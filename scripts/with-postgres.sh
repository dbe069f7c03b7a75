#!/usr/bin/env bash
# Runs a command beside a PostgreSQL of its own: a cluster in a temporary
# folder (as an unprivileged user: nobody when run as root), reached by a
# socket in that folder only (no TCP port), named to the command by
# VELMORA_TEST_POSTGRES, stopped and removed after.
#   scripts/with-postgres.sh COMMAND [ARGS...]
set -euo pipefail
pgbin=${VELMORA_PGBIN:-/usr/lib/postgresql/15/bin}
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
"${as_owner[@]}" "$pgbin/initdb" -D "$work/data" -U velmora -A trust -E UTF8 --no-instructions >"$work/initdb.log" 2>&1 ||
  { cat "$work/initdb.log" >&2; exit 1; }
"${as_owner[@]}" "$pgbin/pg_ctl" -D "$work/data" -l "$work/postgres.log" -w \
  -o "-c listen_addresses='' -k $work -c max_connections=400 -c shared_buffers=512MB" start >/dev/null ||
  { cat "$work/postgres.log" >&2; exit 1; }
"${as_owner[@]}" "$pgbin/createdb" -h "$work" -U velmora velmora
export VELMORA_TEST_POSTGRES="postgresql:///velmora?host=$work&user=velmora"
echo "with-postgres: PostgreSQL $("$pgbin/postgres" --version | awk '{print $3}') at $work" >&2
"$@"
