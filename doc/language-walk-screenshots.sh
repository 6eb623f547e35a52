#!/usr/bin/env bash
# Screenshots of a walk through the demo in each language (1 Portuguese, 2 Spanish,
# 3 English): the main screen with the period's calendar open, the print preview of
# the inconsistent orders as it opens, the monitoring log of an order sent by
# "Enviar" (company 04) and an import stopped by an inconsistency (company 05).
# Needs a fresh demo database (./run db reset) and a build; run as
#   xvfb-run -a -s '-screen 0 1024x700x24' doc/language-walk-screenshots.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/demo-host.sh"

# A Roadnet return routing order 121, which is company 04's: company 05 refuses it.
retorno="$data/retorno-com-inconsistencia.txt"
printf 'PLACA;KM;SEQUENCIA;DATA;PEDIDO;ROTA;TEMPO;PESO;\r\nWIB-3107;120,5;1;2026-12-17;121;7;20;10,5;\r\n' >"$retorno"

# The search button's mnemonic in each language.
declare -A search=([1]=l [2]=b [3]=f)

start_sandbox
for language in 1 2 3; do
  start_host 3 --language "$language"
  sleep 4
  # The period's first date, its calendar opened.
  xdotool mousemove 589 83 click 1;          shot "walk-calendar-language$language.png"
  xdotool key Escape; sleep 0.5
  # "Inconsistentes", searched, then printed.
  xdotool mousemove 144 123 click 1; sleep 0.5
  xdotool key "alt+${search[$language]}"; sleep 2
  xdotool mousemove 40 148 click 1;          shot "walk-print-preview-language$language.png" 4
  stop_host

  # Company 04 sends its orders through the platform: the first one ticked, "Enviar".
  start_host 4 --language "$language"
  sleep 4
  xdotool key "alt+${search[$language]}"; sleep 2
  xdotool mousemove 17 192 click 1; sleep 0.5
  xdotool mousemove 180 19 click 1;          shot "walk-monitoring-send-language$language.png" 5
  stop_host

  # Company 05 imports the return: the question, the file, the refusal.
  start_host 5 --language "$language"
  sleep 4
  xdotool key alt+p; sleep 1
  xdotool key Return; sleep 1.5
  xdotool type --delay 20 "$retorno"; xdotool key Return
  shot "walk-import-error-language$language.png" 3
  stop_host
done
