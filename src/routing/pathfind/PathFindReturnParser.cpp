/*
 * Turns each line of a PathFind return file into routes and stops. A HEADER line opens a Rota with
 * plate, final km, toll and delivery count; every other line becomes a Parada of the latest route.
 * The constructor fixes the layout for the whole file, choosing the plain or the trip-monitoring
 * stop columns.
 */
#include "routing/pathfind/PathFindReturnParser.h"

namespace rot::routing {

using namespace returns;

PathFindReturnParser::PathFindReturnParser(bool monitoramento) : m_monitoramento(monitoramento)
{
    retorno.roteirizador = monitoramento ? Roteirizador::PathFindMonitoramento : Roteirizador::PathFind;
}

void PathFindReturnParser::line(QStringView text, int linha)
{
    const QChar decimal = QLatin1Char('.');
    const bool header = columns(text, 1, 7) == QLatin1String("HEADER");
    // Only the first line is held to the 90-character HEADER rule; it guarantees that a route
    // exists before any stop, which back() at the end relies on.
    if (linha == 1) {
        if (text.size() != 90)
            throw HeaderRefused(tr("O arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90"));
        if (!header)
            throw HeaderRefused(
                tr("O arquivo selecionado não é um arquivo de retorno. Cabeçalho não inicia como HEADER"));
    }
    if (header) {
        Rota rota;
        rota.placa = columns(text, 8, 8).toString();
        rota.kmFinal = parseDecimal(columns(text, 76, 8), decimal, linha);
        // Fields are read as (start, width): the toll at 84 with width 7 ends on the 90th
        // character.
        rota.valorPedagio = parseDecimal(columns(text, 84, 7), decimal, linha);
        rota.quantidadeEntregas = parseDecimal(columns(text, 25, 2), decimal, linha);
        retorno.rotas.push_back(std::move(rota));
        return;
    }
    Parada parada;
    parada.linha = linha;
    if (m_monitoramento) {
        parada.rotaCodigo = columns(text, 1, 9).toString();
        parada.rotaId = columns(text, 10, 25).toString();
        parada.placa = columns(text, 35, 8).toString();
        parada.ordem = parseDecimal(columns(text, 44, 3), decimal, linha);
        parada.pedido = parseDecimal(columns(text, 71, 15), decimal, linha);
        parada.rotaPoi = columns(text, 87, 15).toString();
    } else {
        parada.placa = columns(text, 8, 8).toString();
        parada.ordem = parseDecimal(columns(text, 17, 3), decimal, linha);
        parada.pedido = parseDecimal(columns(text, 44, 15), decimal, linha);
    }
    retorno.rotas.back().paradas.push_back(std::move(parada));
}

} // namespace rot::routing
