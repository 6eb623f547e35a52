/*
 * Builds the fixed-width text lines of the routing export files from open query rows. ColumnText
 * looks up a list of named columns once and then reads any row's value as text by its place in
 * that list; ClientLine uses it to assemble a client line. OrderItems keeps one forward-only
 * cursor over a batched item statement and, on each call, hands the rows of one order to a
 * callback. The cursor never moves back, so OrderItems::of must be called with orders in the same
 * order the item statement sorts them. forEachRow visits every row of a batched query and moves a
 * progress bar along.
 */
#include "routing/ExportLines.h"

#include "host/text/TextoUtil.h"
#include "platform/db/Query.h"
#include "platform/ui/Progress.h"

namespace rot {

ColumnText::ColumnText(const db::DataSet &rows, std::initializer_list<const char *> fields)
    : m_rows(rows)
{
    // Each name gets one slot, and its place in the list becomes the field index that operator()
    // takes.
    m_columns.reserve(fields.size());
    for (const char *field : fields)
        m_columns.push_back(rows.requireField(QLatin1String(field)));
}

QString ColumnText::operator()(int row, int field) const
{
    // field must be below the number of names given to the constructor; m_columns is indexed
    // without a check.
    return m_rows.value(row, m_columns[size_t(field)]).toText();
}

OrderItems::OrderItems(db::Query &items)
    : m_items(items), m_pedidoColumn(items.requireField(QStringLiteral("SEQUENCIAL_PEDIDO")))
{
}

bool OrderItems::atRow()
{
    // Once m_next passes the end of the current batch, the next batch is fetched and reading
    // restarts at its row 0. The loop repeats in case a fetched batch has no rows.
    while (m_next >= m_items.recordCount()) {
        if (!m_items.fetchNext())
            return false;
        // Row indices are local to a batch, so the cursor is reset each time a new batch arrives.
        m_next = 0;
    }
    return true;
}

void OrderItems::of(double pedido, const std::function<void(int row)> &write)
{
    const auto pedidoHere = [this] { return m_items.value(m_next, m_pedidoColumn).toDouble(); };
    // Passes over items of orders that come before pedido. Example: with items of orders 5, 5, 7,
    // 7, 9, of(7) skips the two rows of 5, writes the two rows of 7 and stops on 9. An order with
    // no items ahead of the cursor skips to the end of the statement, and every later call then
    // writes nothing.
    while (atRow() && pedidoHere() != pedido)
        ++m_next;
    // m_next is advanced past each written row, so the next call resumes at the first item of the
    // following order.
    while (atRow() && pedidoHere() == pedido)
        write(m_next++);
}

void forEachRow(db::Query &rows, ui::Progress &progress, const std::function<void(int row)> &write)
{
    // done counts across batches, so the progress shows the row's place among all rows while row
    // restarts at 0 in each batch.
    int done = 0;
    // do-while: the batch already loaded by the open is written before the first fetchNext, so the
    // query must be open when this is called.
    do {
        for (int row = 0; row < rows.recordCount(); ++row) {
            progress.setPosition(done++);
            write(row);
        }
    } while (rows.fetchNext());
}

namespace {
// The order of these names must match the column list in ClientLine's constructor, since each one
// is used as an index into it.
enum ClientField {
    Codigo, RazaoSocial, Endereco, Municipio, Bairro, Estado, Cep, Canal, Situacao, Latitude, Longitude,
    HoraInicial, HoraFinal, Cnpj
};
} // namespace

ClientLine::ClientLine(const db::DataSet &rows, Coordinates coordinates)
    : m_text(rows, {"CODIGO_CLIENTE", "RAZAO_SOCIAL", "ENDERECO", "MUNICIPIO", "BAIRRO", "ESTADO", "CEP", "CANAL",
                    "SITUACAO", "LATITUDE", "LONGITUDE", "HORA_INICIAL", "HORA_FINAL", "CNPJ"})
    , m_coordinates(coordinates)
{
}

QString ClientLine::operator()(int row) const
{
    const QChar a = QLatin1Char('A');
    const auto field = [&](int f, int width) { return formatarCampo(m_text(row, f), a, width); };
    // Like field, but the text first goes through RemoveAcentos before it is padded.
    const auto cleaned = [&](int f, int width) { return formatarCampo(RemoveAcentos(m_text(row, f), true), a, width); };
    // With CommaDecimals, "-23.5" is written as "-23,5"; the value is then fitted to 10
    // characters.
    const auto coordinate = [&](int f) {
        const QString value = m_text(row, f);
        return formatarCampo(m_coordinates == Coordinates::CommaDecimals
                                 ? SubstituiTexto(value, QStringLiteral("."), QStringLiteral(","))
                                 : value,
                             a, 10);
    };
    QString line;
    // The widths below add up to 237: 2+15+30+50+30+30+20+10+5+1+10+1+10+1+4+4+14.
    line.reserve(237);
    // Each line opens with the literal "10" in a two-character field.
    line += formatarCampo(QStringLiteral("10"), a, 2);
    line += cleaned(Codigo, 15);
    line += cleaned(RazaoSocial, 30);
    line += cleaned(Endereco, 50);
    line += cleaned(Municipio, 30);
    line += cleaned(Bairro, 30);
    line += cleaned(Estado, 20);
    line += field(Cep, 10);
    line += field(Canal, 5);
    line += field(Situacao, 1);
    line += coordinate(Latitude);
    line += Espacos(1);
    line += coordinate(Longitude);
    line += Espacos(1);
    line += field(HoraInicial, 4);
    line += field(HoraFinal, 4);
    line += field(Cnpj, 14);
    return line;
}

} // namespace rot
