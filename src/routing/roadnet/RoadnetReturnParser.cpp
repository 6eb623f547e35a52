/*
 * Parses the Roadnet return file line by line into routes, grouping consecutive stops that share a
 * route number. m_rotaAnterior holds the last route number seen, and restart sets it back to 0 for
 * a new pass.
 */
#include "routing/roadnet/RoadnetReturnParser.h"

namespace rot::routing {

using namespace returns;

RoadnetReturnParser::RoadnetReturnParser()
{
    retorno.roteirizador = Roteirizador::Roadnet;
}

void RoadnetReturnParser::restart()
{
    ReturnParser::restart();
    m_rotaAnterior = 0;
}

void RoadnetReturnParser::line(QStringView text, int linha)
{
    if (linha == 1)
        return;
    const QChar decimal = QLatin1Char(',');
    QStringView campo[8];
    qsizetype start = 0;
    for (QStringView &field : campo) {
        // Each of the eight fields must end with ';'; any text after the eighth is ignored.
        const qsizetype end = text.indexOf(QLatin1Char(';'), start);
        if (end < 0)
            failLine(linha, tr("são esperados oito campos terminados por ';'."));
        field = text.mid(start, end - start).trimmed();
        start = end + 1;
    }
    Parada parada;
    parada.linha = linha;
    parada.placa = campo[0].toString();
    const double km = parseDecimal(campo[1], decimal, linha);
    parada.ordem = parseDecimal(campo[2], decimal, linha);
    // The date and the last two numbers are parsed only to reject bad lines; their values are not
    // kept.
    parseYearMonthDay(campo[3], linha);
    parada.pedido = parseDecimal(campo[4], decimal, linha);
    const double rota = parseDecimal(campo[5], decimal, linha);
    parseDecimal(campo[6], decimal, linha);
    parseDecimal(campo[7], decimal, linha);
    if (retorno.rotas.empty() || rota != m_rotaAnterior) {
        Rota nova;
        // Stops above the first change of route number belong to no load.
        nova.temCarga = !(retorno.rotas.empty() && rota == m_rotaAnterior);
        nova.placa = parada.placa;
        nova.kmFinal = km;
        retorno.rotas.push_back(std::move(nova));
        m_rotaAnterior = rota;
    }
    retorno.rotas.back().paradas.push_back(std::move(parada));
}

} // namespace rot::routing
