#!/usr/bin/env bash
# Screenshots of the Visilog return on the demo database: the sandbox plays the
# Visilog service, the host opens company 02 and "&Processar Retorno" imports its
# routes. Needs the demo database (./run db start) and a build; run as
#   xvfb-run -a -s '-screen 0 1024x700x24' doc/visilog-screenshots.sh
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ROT_BUILD_DIR:-$ROOT/build}"
OUT="$ROOT/doc"
export ROTEIRIZACAO_CONFIG="${ROTEIRIZACAO_CONFIG:-$ROOT/erp/dev-settings.ini}"
export ROTEIRIZACAO_VISILOG_HOST="http://127.0.0.1:18080"

data="$(mktemp -d)"
"$ROOT/sandbox/demo-services" data "$ROOT/erp/erpctl" "$data"
"$ROOT/sandbox/demo-services" point "$ROOT/erp/erpctl" "$ROTEIRIZACAO_VISILOG_HOST"
"$BUILD/roteirizacao-sandbox" --port 18080 --data "$data" >"$data/requests.log" 2>&1 &
sandbox=$!
"$BUILD/roteirizacao-host" --conninfo "$("$ROOT/erp/erpctl" demo conninfo)" --company 2 &
host=$!
trap 'kill $host $sandbox 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 4

shot() { sleep 1.5; import -window root "$OUT/$1"; echo "doc/$1"; }

xdotool key alt+p; sleep 1        # "Deseja Confirmar o Processo de Retorno?"
xdotool key Return;               shot screen-visilog-retorno.png
xdotool key Return
xdotool mousemove 328 123 click 1; xdotool key alt+l; shot screen-visilog-roteirizados.png
