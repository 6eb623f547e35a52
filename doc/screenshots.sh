#!/usr/bin/env bash
# Screenshots of the demo screen, one per tab, under a virtual display.
# Needs the demo database (./run db start) and a build; run as
#   xvfb-run -a -s '-screen 0 1024x700x24' doc/screenshots.sh
# (Debian packages: xvfb, xdotool, imagemagick).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="$ROOT/doc"
export ROTEIRIZACAO_CONFIG="${ROTEIRIZACAO_CONFIG:-$ROOT/erp/dev-settings.ini}"

"$ROOT/build/roteirizacao-host" --conninfo "$("$ROOT/erp/erpctl" demo conninfo)" --company "${DEMO_COMPANY:-3}" &
host=$!
trap 'kill $host 2>/dev/null || true' EXIT
sleep 3

shot() { sleep 1.5; import -window root "$OUT/$1"; echo "doc/$1"; }
click() { xdotool mousemove "$1" "$2" click 1; }
search() { xdotool key alt+l; }

search;           shot screen-pendentes.png
click 145 123; search; shot screen-inconsistentes.png
click 240 123; search; shot screen-enviados.png
click 328 123;    shot screen-roteirizados.png
click 120 50;     shot screen-carga-inicial-produtos.png
click 105 83;     shot screen-carga-inicial-veiculos.png
click 180 83; search; shot screen-carga-inicial-clientes.png
