#!/usr/bin/env bash
# Screenshots of the send command on the demo database: the sandbox plays the NF-e
# middleware, the host opens company 05, every pending order is ticked and "&Gerar"
# checks their clients at SEFAZ (one of them is not enabled) before the export; the
# sent list follows. Needs the demo database (./run db start) and a build; run as
#   xvfb-run -a -s '-screen 0 1024x700x24' doc/sefaz-screenshots.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/demo-host.sh"
start_demo 5

xdotool key alt+l; sleep 1
xdotool mousemove 64 148 click 1; sleep 1   # "Selecionar Todos"
xdotool key alt+g;                shot screen-sefaz-consulta.png 3
xdotool key Escape; sleep 1       # the check form closed: "Confirma a geração ...?"
xdotool key Return; sleep 1       # "Arquivos gerados com sucesso!"
xdotool key Return; sleep 1
xdotool mousemove 240 123 click 1; xdotool key alt+l; shot screen-sefaz-enviados.png
