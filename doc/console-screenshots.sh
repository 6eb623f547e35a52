#!/usr/bin/env bash
# Screenshots of the integration console on the demo database, in Portuguese and
# Spanish: company 1's main screen, "&Console", the log newest first with the
# failed call of the demo selected and its answer shown indented. Needs a fresh
# demo database (./run db reset) and a build; run as
#   xvfb-run -a -s '-screen 0 1024x700x24' doc/console-screenshots.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/demo-host.sh"

for language in 1 2; do
  start_host 1 --language "$language"
  sleep 4
  xdotool key alt+c
  sleep 3
  # "Console de Integração", "Consola de Integración": moved to the screen's corner.
  xdotool search --name "^Consol[ea] de Integra" windowmove 0 0
  shot "screen-console-language$language.png" 1
  xdotool key Escape; sleep 1
  stop_host
done
