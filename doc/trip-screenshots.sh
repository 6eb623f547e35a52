#!/usr/bin/env bash
# Screenshots of trip mode on the demo database, one per monitoring platform: the
# sandbox plays Ravex, Trafegus and PathFind, company 1's provider code is set to
# each in turn, and roteirizacao-host --trip opens the monitoring screen on the
# provider's demo load, back in its starting state, where "Envia" (and, for
# PathFind, "Resolve") run. Needs the demo database (./run db start) and a build:
#   xvfb-run -a -s '-screen 0 1024x700x24' doc/trip-screenshots.sh
# ERPCTL and ROT_SANDBOX_PORT name another demo database and port.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ROT_BUILD_DIR:-$ROOT/build}"
OUT="$ROOT/doc"
ERPCTL="${ERPCTL:-$ROOT/erp/erpctl}"
PORT="${ROT_SANDBOX_PORT:-18080}"
export ROTEIRIZACAO_CONFIG="${ROTEIRIZACAO_CONFIG:-$ROOT/erp/dev-settings.ini}"

demo_psql() { "$ERPCTL" demo psql -X -q -At -v ON_ERROR_STOP=1 "$@"; }

# The demo loads of trip mode back in their starting state: Ravex 402 (company 4),
# Trafegus 202 (company 2), PathFind 301 (company 3).
demo_psql >/dev/null <<'SQL'
update orvex_ven.romaneio set status_monitoramento = 0, id_viagem_monitoramento = null, id_viagem_trafegus = null
 where sequencial_romaneio in (202, 301, 402);
update orvex_ven.pedido set id_entrega_monitoramento = null where sequencial_romaneio = 402;
update orvex_nfe.nota_fiscal set id_integracao_monitoramento = null;
update orvex_nfe.item_nota set id_integracao_monitoramento = null;
update orvex_fro.equipamento set id_integracao_trafegus = null;
update orvex_rh.funcionario set id_motorista_trafegus = null;
-- Tokens of an earlier sandbox run are unknown to this one.
update orvex_mat.integracao_api set token = null;
SQL

data="$(mktemp -d)"
"$ROOT/sandbox/demo-services" data "$ERPCTL" "$data"
"$ROOT/sandbox/demo-services" point "$ERPCTL" "http://127.0.0.1:$PORT"
"$BUILD/roteirizacao-sandbox" --port "$PORT" --data "$data" >"$data/requests.log" 2>&1 &
sandbox=$!
host=
cleanup() {
  kill $host $sandbox 2>/dev/null || true
  demo_psql -c "update orvex_ven.parametros set layout_integracao = 'X' where codigo_empresa = 1" >/dev/null
  rm -rf "$data"
}
trap cleanup EXIT
sleep 1
conninfo="$("$ERPCTL" demo conninfo)"

shot() { sleep "${2:-2}"; import -window root "$OUT/$1"; echo "doc/$1"; }

# trip PROVIDER COMPANY LOAD SHOT [KEYS...]: "Envia" (focused on opening), then KEYS.
trip() {
  local provider=$1 company=$2 load=$3 name=$4
  shift 4
  demo_psql -c "update orvex_ven.parametros set layout_integracao = '$provider' where codigo_empresa = 1" >/dev/null
  "$BUILD/roteirizacao-host" --conninfo "$conninfo" --company "$company" --trip "$load" &
  host=$!
  sleep 3
  xdotool key space
  for key in "$@"; do sleep 1.5; xdotool key "$key"; done
  shot "$name"
  kill "$host" 2>/dev/null || true
  wait "$host" 2>/dev/null || true
  host=
}

trip X 4 402 screen-trip-ravex.png
trip T 2 202 screen-trip-trafegus.png
trip P 3 301 screen-trip-pathfind.png Tab space   # "Resolve" after "Envia"
