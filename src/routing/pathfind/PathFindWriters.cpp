/*
 * Writes PathFind's fixed-width send files for clients, products, orders and vehicles. Each
 * writer's parameterless write opens its own query and hands it to the overload, which reopens it,
 * takes a dated free file name, writes one formatted line per row under progress and records the
 * path once the file is closed. formatarCampo pads each field to a width, kind 'A' for text and
 * 'N' for numbers, and unused fields are fillers of that kind. The order writer walks the orders
 * in batches and appends each order's items to its line.
 */
#include "routing/pathfind/PathFindWriters.h"

#include "host/text/TextoUtil.h"
#include "platform/base/AtomicSave.h"
#include "platform/db/Query.h"
#include "platform/text/ExportTextFile.h"
#include "platform/ui/Progress.h"
#include "routing/ExportLines.h"
#include "routing/ExportQueries.h"

#include <QCoreApplication>

namespace rot {

namespace {

// These are the field kinds passed to formatarCampo and filler.
const QChar A = QLatin1Char('A');
const QChar N = QLatin1Char('N');

// A filler field: blanks for kind 'A', zeros for kind 'N'.
QString filler(QChar kind, int width)
{
    return formatarCampo(QString(), kind, width);
}

} // namespace

bool PathFindClientWriter::write()
{
    db::Query clients(context().database, remessaClienteSql());
    return write(clients);
}

bool PathFindClientWriter::write(db::Query &clients)
{
    return run(QCoreApplication::translate("PathFindWriters", "clientes"), [&] {
        // true sets CODIGO_EMPRESA before reopening; the vehicle writer passes false and sets
        // nothing.
        reopen(clients, true);
        const FreeFileName name = datedFileName(QStringLiteral("REMESSA_CLIENTE"));
        ExportTextFile file(name, files());
        const QString path = file.path();
        const int count = clients.recordCount();
        // The progress is left shown here; in the export run the product writer that comes next
        // hides it.
        startProgress(count, path);
        const ClientLine line(clients, ClientLine::Coordinates::AsGiven);
        for (int row = 0; row < count; ++row) {
            context().progress.setPosition(row);
            file.writeLine(line(row));
        }
        file.close();
        setWritten(path);
    });
}

bool PathFindProductWriter::write()
{
    db::Query products(context().database, remessaProdutoSql());
    return write(products, false);
}

bool PathFindProductWriter::write(db::Query &products, bool initialLoad)
{
    return run(QCoreApplication::translate("PathFindWriters", "produtos"), [&] {
        // An initial load passes false to reopen, keeping the parameters the caller gave the
        // query.
        reopen(products, !initialLoad);
        const FreeFileName name = datedFileName(QStringLiteral("REMESSA_PRODUTO"));
        ExportTextFile file(name, files());
        const QString path = file.path();
        const int count = products.recordCount();
        startProgress(count, path);
        enum { Codigo, Linha, Descricao, Caixa, Bruto, Liquido, Situacao };
        const ColumnText product(products, {"CODIGO_PRODUTO", "SEQUENCIAL_LINHA", "DESCRICAO", "QUANTIDADE_CAIXA",
                                            "PESO_BRUTO", "PESO_LIQUIDO", "SITUACAO"});
        for (int row = 0; row < count; ++row) {
            context().progress.setPosition(row);
            // Widths 15+10+60+2+5+15+15+15+15+1 give the 153 characters of each product line.
            file.writeLine(formatarCampo(product(row, Codigo), A, 15) + formatarCampo(product(row, Linha), A, 10)
                           + formatarCampo(product(row, Descricao), A, 60) + filler(A, 2)
                           + formatarCampo(product(row, Caixa), N, 5) + formatarCampo(product(row, Bruto), N, 15)
                           + formatarCampo(product(row, Liquido), N, 15) + filler(N, 15) + filler(N, 15)
                           + formatarCampo(product(row, Situacao), A, 1));
        }
        file.close();
        setWritten(path);
        context().progress.hideProgress();
        // Only an initial load shows a message; in the export run the order writer gives the one
        // message.
        if (initialLoad)
            informSuccess(QCoreApplication::translate("PathFindWriters", "Arquivo gerado com sucesso!"));
    });
}

bool PathFindOrderWriter::write()
{
    db::Query orders(context().database, remessaPedidoSql());
    db::Query items(context().database, remessaItensPedidoSql());
    return write(orders, items);
}

bool PathFindOrderWriter::write(db::Query &orders, db::Query &items)
{
    return run(QCoreApplication::translate("PathFindWriters", "pedidos"), [&] {
        // The orders are opened in batches, so the progress maximum comes from totalRowCount over
        // all batches, not from recordCount.
        reopenInBatches(orders, true);
        const FreeFileName name = datedFileName(QStringLiteral("REMESSA_PEDIDO"));
        ExportTextFile file(name, files());
        const QString path = file.path();
        startProgress(orders.totalRowCount(), path);
        enum { Cliente, Tipo, Ano, Mes, Dia, Pedido, Representante, NomeRepresentante, Valor };
        const ColumnText order(orders, {"CODIGO_CLIENTE", "TIPO_ENTREGA", "ANO", "MES", "DIA", "SEQUENCIAL_PEDIDO",
                                        "CODIGO_REPRESENTANTE", "NOME_REPRESENTANTE", "VALOR_TOTAL"});
        // This column holds the order number that matches each order to its items in
        // OrderItems::of.
        const int pedidoColumn = orders.requireField(QStringLiteral("SEQUENCIAL_PEDIDO"));
        reopenInBatches(items, true);
        const ColumnText item(items, {"CODIGO_PRODUTO", "PESO_BRUTO", "VOLUME", "QUANTIDADE_CAIXA"});
        OrderItems itemsOf(items);
        // The line is declared outside the row loop; each order's line replaces it whole at the
        // assignment below.
        QString line;
        forEachRow(orders, context().progress, [&](int row) {
            // The head is 15+1+3+15+1+4+2+2+15+3+8+40+9 = 118 characters, and item blocks of
            // 15+15+15+16+7 = 68 follow, so an order with two items gives a line of 254.
            line = filler(A, 15) + filler(A, 1) + filler(A, 3) + formatarCampo(order(row, Cliente), A, 15)
                   + formatarCampo(order(row, Tipo), A, 1) + formatarCampo(order(row, Ano), N, 4)
                   + formatarCampo(order(row, Mes), N, 2) + formatarCampo(order(row, Dia), N, 2)
                   + formatarCampo(order(row, Pedido), N, 15) + filler(A, 3)
                   + formatarCampo(order(row, Representante), N, 8)
                   + formatarCampo(order(row, NomeRepresentante), A, 40) + formatarCampo(order(row, Valor), N, 9);
            // The callback's i indexes the items query and is read through the item columns; an
            // order with no items keeps its 118-character head alone.
            itemsOf.of(orders.value(row, pedidoColumn).toDouble(), [&](int i) {
                line += formatarCampo(item(i, 0), A, 15) + formatarCampo(item(i, 1), N, 15)
                        + formatarCampo(item(i, 2), N, 15) + filler(N, 16) + formatarCampo(item(i, 3), N, 7);
            });
            // The line ends after the order's last item.
            file.writeLine(line);
        });
        file.close();
        setWritten(path);
        context().progress.hideProgress();
        // The message is plural because in the export run this is the last of the three files.
        informSuccess(QCoreApplication::translate("PathFindWriters", "Arquivos gerados com sucesso!"));
    });
}

bool PathFindVehicleWriter::write()
{
    db::Query vehicles(context().database, remessaVeiculoSql());
    return write(vehicles);
}

bool PathFindVehicleWriter::write(db::Query &vehicles)
{
    return run(QCoreApplication::translate("PathFindWriters", "veículos"), [&] {
        // false: the vehicle query is reopened without CODIGO_EMPRESA or any other parameter set.
        reopen(vehicles, false);
        const FreeFileName name = datedFileName(QStringLiteral("REMESSA_VEICULO"));
        ExportTextFile file(name, files());
        const QString path = file.path();
        const int count = vehicles.recordCount();
        startProgress(count, path);
        enum { Placa, Codigo, Situacao, Carga, M3 };
        const ColumnText vehicle(vehicles, {"NUMERO_PLACA", "CODIGO", "SITUACAO", "CAPACIDADE_CARGA", "CAPACIDADE_M3"});
        for (int row = 0; row < count; ++row) {
            context().progress.setPosition(row);
            // Widths 20+15+3+9+4+3+7+10 give the 71 characters of each vehicle line.
            file.writeLine(formatarCampo(vehicle(row, Placa), A, 20) + formatarCampo(vehicle(row, Codigo), N, 15)
                           + formatarCampo(vehicle(row, Situacao), N, 3) + formatarCampo(vehicle(row, Carga), N, 9)
                           + filler(N, 4) + filler(N, 3) + filler(N, 7) + formatarCampo(vehicle(row, M3), N, 10));
        }
        file.close();
        setWritten(path);
        context().progress.hideProgress();
        informSuccess(QCoreApplication::translate("PathFindWriters", "Arquivo gerado com sucesso!"));
    });
}

} // namespace rot
