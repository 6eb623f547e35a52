#include "returns/ReturnFile.h"

#include "platform/base/Error.h"
#include "platform/text/Windows1252.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace rot::returns {

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("ReturnFile", text);
}

[[noreturn]] void fail(int linha, const QString &text)
{
    throw Error(tr("Linha %1: %2").arg(linha).arg(text));
}

// Copy(line, from, count) of a 1-based position, trimmed.
QString columns(const QString &line, int from, int count)
{
    return line.mid(from - 1, count).trimmed();
}
} // namespace

int RetornoRotas::paradas() const
{
    int total = 0;
    for (const Rota &rota : rotas)
        total += int(rota.paradas.size());
    return total;
}

QStringList returnFileLines(const QByteArray &bytes)
{
    const QString text = Windows1252::decode(bytes);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

double parseDecimal(const QString &text, QChar separator, int linha)
{
    const QString sep = QRegularExpression::escape(QString(separator));
    const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(%1\\d*)?|%1\\d+)([eE][+-]?\\d+)?$").arg(sep));
    bool ok = number.match(text).hasMatch();
    double value = 0;
    if (ok) {
        QString c = text;
        c.replace(separator, QLatin1Char('.'));
        value = c.toDouble(&ok);
    }
    if (!ok)
        fail(linha, tr("'%1' não é um número válido.").arg(text));
    return value;
}

QDate parseYearMonthDay(const QString &text, int linha)
{
    static const QRegularExpression ymd(QStringLiteral("^\\s*(\\d+)\\s*-\\s*(\\d+)\\s*-\\s*(\\d+)\\s*$"));
    const QRegularExpressionMatch match = ymd.match(text);
    const QDate date = match.hasMatch()
        ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
        : QDate();
    if (!date.isValid())
        fail(linha, tr("'%1' não é uma data válida.").arg(text));
    return date;
}

RetornoRotas parseRoadnet(const QStringList &lines)
{
    const QChar decimal = QLatin1Char(',');
    RetornoRotas retorno;
    retorno.roteirizador = Roteirizador::Roadnet;
    double rotaAnterior = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const int linha = i + 1;
        const QStringList fields = lines[i].split(QLatin1Char(';'));
        if (fields.size() < 9)
            fail(linha, tr("são esperados oito campos terminados por ';'."));
        QString campo[8];
        for (int f = 0; f < 8; ++f)
            campo[f] = fields[f].trimmed();
        Parada parada;
        parada.linha = linha;
        parada.placa = campo[0];
        const double km = parseDecimal(campo[1], decimal, linha);
        parada.ordem = parseDecimal(campo[2], decimal, linha);
        parseYearMonthDay(campo[3], linha);
        parada.pedido = parseDecimal(campo[4], decimal, linha);
        const double rota = parseDecimal(campo[5], decimal, linha);
        parseDecimal(campo[6], decimal, linha);
        parseDecimal(campo[7], decimal, linha);
        if (retorno.rotas.empty() || rota != rotaAnterior) {
            Rota nova;
            // Stops above the first change of route number belong to no load.
            nova.temCarga = !(retorno.rotas.empty() && rota == rotaAnterior);
            nova.placa = parada.placa;
            nova.kmFinal = km;
            retorno.rotas.push_back(std::move(nova));
            rotaAnterior = rota;
        }
        retorno.rotas.back().paradas.push_back(std::move(parada));
    }
    return retorno;
}

RetornoRotas parsePathFind(const QStringList &lines, bool monitoramento)
{
    const QChar decimal = QLatin1Char('.');
    RetornoRotas retorno;
    retorno.roteirizador = monitoramento ? Roteirizador::PathFindMonitoramento : Roteirizador::PathFind;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const int linha = i + 1;
        const bool header = columns(line, 1, 7) == QLatin1String("HEADER");
        if (i == 0) {
            if (line.size() != 90)
                throw HeaderRefused(tr("O arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90"));
            if (!header)
                throw HeaderRefused(
                    tr("O arquivo selecionado não é um arquivo de retorno. Cabeçalho não inicia como HEADER"));
        }
        if (header) {
            Rota rota;
            rota.placa = columns(line, 8, 8);
            rota.kmFinal = parseDecimal(columns(line, 76, 8), decimal, linha);
            rota.valorPedagio = parseDecimal(columns(line, 84, 7), decimal, linha);
            rota.quantidadeEntregas = parseDecimal(columns(line, 25, 2), decimal, linha);
            retorno.rotas.push_back(std::move(rota));
            continue;
        }
        Parada parada;
        parada.linha = linha;
        if (monitoramento) {
            parada.rotaCodigo = columns(line, 1, 9);
            parada.rotaId = columns(line, 10, 25);
            parada.placa = columns(line, 35, 8);
            parada.ordem = parseDecimal(columns(line, 44, 3), decimal, linha);
            parada.pedido = parseDecimal(columns(line, 71, 15), decimal, linha);
            parada.rotaPoi = columns(line, 87, 15);
        } else {
            parada.placa = columns(line, 8, 8);
            parada.ordem = parseDecimal(columns(line, 17, 3), decimal, linha);
            parada.pedido = parseDecimal(columns(line, 44, 15), decimal, linha);
        }
        retorno.rotas.back().paradas.push_back(std::move(parada));
    }
    return retorno;
}

} // namespace rot::returns
