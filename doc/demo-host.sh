# Sourced by the screenshot scripts: the sandbox on the demo data and the host on
# the demo database, both stopped on exit; shot NAME [SECONDS] grabs the display.
# ERPCTL and ROT_SANDBOX_PORT name another demo database and port.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ROT_BUILD_DIR:-$ROOT/build}"
OUT="$ROOT/doc"
ERPCTL="${ERPCTL:-$ROOT/erp/erpctl}"
PORT="${ROT_SANDBOX_PORT:-18080}"
export ROTEIRIZACAO_CONFIG="${ROTEIRIZACAO_CONFIG:-$ROOT/erp/dev-settings.ini}"
export ROTEIRIZACAO_VISILOG_HOST="http://127.0.0.1:$PORT"

demo_psql() { "$ERPCTL" demo psql -X -q -At -v ON_ERROR_STOP=1 "$@"; }

host=
sandbox=
data="$(mktemp -d)"
on_exit=()   # scripts add their own clean-up commands
trap 'kill $host $sandbox 2>/dev/null || true; for c in "${on_exit[@]}"; do eval "$c"; done; rm -rf "$data"' EXIT

start_sandbox() {
  "$ROOT/sandbox/demo-services" data "$ERPCTL" "$data"
  "$ROOT/sandbox/demo-services" point "$ERPCTL" "$ROTEIRIZACAO_VISILOG_HOST"
  "$BUILD/roteirizacao-sandbox" --port "$PORT" --data "$data" >"$data/requests.log" 2>&1 &
  sandbox=$!
}

# start_host COMPANY [HOST ARGUMENTS...]
start_host() {
  local company=$1
  shift
  # Brazilian regional settings, as ./run demo sets them.
  env -u LC_ALL LC_NUMERIC=pt_BR.UTF-8 \
    "$BUILD/roteirizacao-host" --conninfo "$("$ERPCTL" demo conninfo)" --company "$company" "$@" &
  host=$!
}

stop_host() {
  kill "$host" 2>/dev/null || true
  wait "$host" 2>/dev/null || true
  host=
}

start_demo() {
  start_sandbox
  start_host "$1"
  sleep 4
}

shot() { sleep "${2:-1.5}"; import -window root "$OUT/$1"; echo "doc/$1"; }
