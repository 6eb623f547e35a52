# Sourced by the screenshot scripts: the sandbox on the demo data and the host on
# the demo database for company $1, both stopped on exit; shot NAME grabs the display.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ROT_BUILD_DIR:-$ROOT/build}"
OUT="$ROOT/doc"
export ROTEIRIZACAO_CONFIG="${ROTEIRIZACAO_CONFIG:-$ROOT/erp/dev-settings.ini}"
export ROTEIRIZACAO_VISILOG_HOST="http://127.0.0.1:18080"

start_demo() {
  data="$(mktemp -d)"
  "$ROOT/sandbox/demo-services" data "$ROOT/erp/erpctl" "$data"
  "$ROOT/sandbox/demo-services" point "$ROOT/erp/erpctl" "$ROTEIRIZACAO_VISILOG_HOST"
  "$BUILD/roteirizacao-sandbox" --port 18080 --data "$data" >"$data/requests.log" 2>&1 &
  sandbox=$!
  "$BUILD/roteirizacao-host" --conninfo "$("$ROOT/erp/erpctl" demo conninfo)" --company "$1" &
  host=$!
  trap 'kill $host $sandbox 2>/dev/null || true; rm -rf "$data"' EXIT
  sleep 4
}

shot() { sleep "${2:-1.5}"; import -window root "$OUT/$1"; echo "doc/$1"; }
