#!/usr/bin/env bash
# Screenshots of Qt's own texts in the host's language and of a grid under Brazilian
# regional settings: company 03 (PathFind), "&Processar Retorno" asks its question
# and then offers the return file dialog, in languages 1 and 2; then the pending
# list after "&Localizar". Needs the demo database (./run db start) and a build; run as
#   xvfb-run -a -s '-screen 0 1024x700x24' doc/language-screenshots.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/demo-host.sh"

for language in 1 2; do
  start_host 3 --language "$language"
  sleep 4
  xdotool key alt+p;    shot "screen-question-language$language.png"
  xdotool key Return;   shot "screen-file-dialog-language$language.png"
  xdotool key Escape;   sleep 1
  stop_host
done

start_host 3
sleep 4
xdotool key alt+l; sleep 2
# Paged right to the weights and values.
xdotool mousemove 900 611 click 1; sleep 0.5
shot screen-grid-brazilian.png
stop_host
