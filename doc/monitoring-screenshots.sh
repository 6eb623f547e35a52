#!/usr/bin/env bash
# Screenshot of the monitoring screen on the demo database: the sandbox plays the
# trip-monitoring platform, the host opens company 04 and "&Processar Retorno"
# takes the platform's routes, their log shown in the monitoring screen. Needs the
# demo database (./run db start) and a build; run as
#   xvfb-run -a -s '-screen 0 1024x700x24' doc/monitoring-screenshots.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/demo-host.sh"
start_demo 4

xdotool key alt+p; sleep 1        # "Deseja Confirmar o Processo de Retorno?"
xdotool key Return;               shot screen-monitoramento-retorno.png 2
