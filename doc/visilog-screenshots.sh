#!/usr/bin/env bash
# Screenshots of the Visilog return on the demo database: the sandbox plays the
# Visilog service, the host opens company 02 and "&Processar Retorno" imports its
# routes. Needs the demo database (./run db start) and a build; run as
#   xvfb-run -a -s '-screen 0 1024x700x24' doc/visilog-screenshots.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/demo-host.sh"
start_demo 2

xdotool key alt+p; sleep 1        # "Deseja Confirmar o Processo de Retorno?"
xdotool key Return;               shot screen-visilog-retorno.png
xdotool key Return
xdotool mousemove 328 123 click 1; xdotool key alt+l; shot screen-visilog-roteirizados.png
