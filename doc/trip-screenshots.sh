#!/usr/bin/env bash
# Screenshots of trip mode on the demo database, one per monitoring platform: the
# sandbox plays Ravex, Trafegus and PathFind, company 1's provider code is set to
# each in turn, and roteirizacao-host --trip opens the monitoring screen on the
# provider's demo load, back in its starting state, where "Envia" (and, for
# PathFind, "Resolve") run. Needs the demo database (./run db start) and a build:
#   xvfb-run -a -s '-screen 0 1024x700x24' doc/trip-screenshots.sh
# ERPCTL and ROT_SANDBOX_PORT name another demo database and port (doc/demo-host.sh).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/demo-host.sh"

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

start_sandbox
on_exit+=("demo_psql -c \"update orvex_ven.parametros set layout_integracao = 'X' where codigo_empresa = 1\" >/dev/null")
sleep 1

# trip PROVIDER COMPANY LOAD SHOT [KEYS...]: "Envia" (focused on opening), then KEYS.
trip() {
  local provider=$1 company=$2 load=$3 name=$4
  shift 4
  demo_psql -c "update orvex_ven.parametros set layout_integracao = '$provider' where codigo_empresa = 1" >/dev/null
  start_host "$company" --trip "$load"
  sleep 3
  xdotool key space
  for key in "$@"; do sleep 1.5; xdotool key "$key"; done
  shot "$name" 2
  stop_host
}

trip X 4 402 screen-trip-ravex.png
trip T 2 202 screen-trip-trafegus.png
trip P 3 301 screen-trip-pathfind.png Tab space   # "Resolve" after "Envia"
