/*
 * Turns one row of an order list data set into the record structs that the export writers take.
 * Row wraps the data set and row index, looks each column up by name on every read and gives a
 * null value for a column the list lacks; its helpers cut or pad the text. Each builder fills only
 * some properties of its struct and stamps situacaoIntegracao with "E". formatoPesoVolume gives
 * weights and volumes their fixed shape, with the workstation's decimal separator.
 */
#include "routing/ExportRecords.h"

#include "host/text/TextoUtil.h"
#include "platform/db/DataSet.h"
#include "platform/text/RegionalSettings.h"

#include <QRegularExpression>

namespace rot {

namespace {

// The fill character for every padded property.
const QChar kBlank = QLatin1Char(' ');
const QString kEnviado = QStringLiteral("E");

// A row's values as the run reads them through the grid. A column the list
// does not carry reads as null.
class Row {
public:
    Row(const db::DataSet &rows, int row) : m_rows(rows), m_row(row) {}

    db::Value value(const char *field) const
    {
        const int column = m_rows.fieldIndex(QLatin1String(field));
        // A missing column reads as a null value, so the same builders work on lists that carry
        // fewer columns, giving empty text or 0.
        return column < 0 ? db::Value() : m_rows.value(m_row, column);
    }
    QString text(const char *field) const { return value(field).toText(); }
    // Cuts the text to length without padding it.
    QString first(const char *field, int length) const { return text(field).left(length); }
    // Fills to length with blanks through completarEsquerda; right does the same through
    // completarDireita.
    QString left(const char *field, int length) const { return completarEsquerda(text(field), length, kBlank); }
    QString right(const char *field, int length) const { return completarDireita(text(field), length, kBlank); }
    double number(const char *field) const { return value(field).toDouble(); }

private:
    const db::DataSet &m_rows;
    int m_row;
};

} // namespace

QString formatoPesoVolume(double value)
{
    // Example: 12.5 gives "12.500000"; the point is at 2, so 7 zeros are prepended, giving
    // "000000012.500000". Values with nine or more integer digits get no zeros.
    QString digits = QString::number(value < 0 ? -value : value, 'f', 6);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    if (point < 9)
        digits.prepend(QString(9 - point, QLatin1Char('0')));
    // The point is searched for again because the prepended zeros moved it. With a comma
    // separator, the example becomes "000000012,500000".
    digits.replace(digits.indexOf(QLatin1Char('.')), 1, RegionalSettings::current().decimalSeparator);
    // A value that rounds to zero at six decimals loses its sign, as it shows.
    if (value < 0 && digits.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        digits.prepend(QLatin1Char('-'));
    return digits;
}

TPedidoRoteirizador pedidoRoteirizador(const db::DataSet &rows, int row)
{
    const Row r(rows, row);
    TPedidoRoteirizador p;
    p.idCliente = r.left("CODIGO_CLIENTE", 15);
    p.numeroPedido = r.left("SEQUENCIAL_PEDIDO", 15);
    p.pedidoInativo = r.right("PEDIDO_INATIVO", 1);
    // The totals are read as numbers and then re-formatted, whatever text the query gave them.
    p.peso = formatoPesoVolume(r.number("TOTAL_PESO"));
    p.volume = formatoPesoVolume(r.number("TOTAL_QTDE"));
    p.situacaoPedido = r.text("SITUACAO");
    p.situacaoIntegracao = kEnviado;
    return p;
}

TClienteRoteirizador clienteRoteirizador(const db::DataSet &rows, int row)
{
    const Row r(rows, row);
    TClienteRoteirizador c;
    c.id = r.left("CODIGO_CLIENTE", 15);
    c.nome = r.right("RAZAO_SOCIAL", 60);
    c.endereco = r.right("ENDERECO", 50);
    c.cidade = r.right("CIDADE", 30);
    c.estado = r.right("ESTADO", 20);
    c.cep = r.left("CEP", 10);
    c.telefone = r.left("TELEFONE", 20);
    c.fax = r.left("FAX", 20);
    return c;
}

// Only the key and the two statuses are filled; the other properties stay empty.
TPedidoRoadnet pedidoRoadnet(const db::DataSet &rows, int row)
{
    const Row r(rows, row);
    TPedidoRoadnet p;
    p.numeroPedido = r.left("SEQUENCIAL_PEDIDO", 15);
    p.situacaoPedido = r.text("SITUACAO");
    p.situacaoIntegracao = kEnviado;
    return p;
}

TPedidoRastreador pedidoRastreador(const db::DataSet &rows, int row, OrderSource source)
{
    const Row r(rows, row);
    TPedidoRastreador p;
    p.Documento = r.text("SEQUENCIAL_PEDIDO");
    p.CNPJCliente = r.text("CODIGO_CLIENTE");
    p.Nome = r.first("NOME_FANTAZIA", 50);
    const db::Value entrega = r.value("DATA_ENTREGA");
    // A null DATA_ENTREGA leaves the default, invalid QDate in place.
    if (!entrega.isNull())
        p.DTPrevistaOperacao = entrega.toDate();
    p.Peso = r.number("TOTAL_PESO");
    p.Volume = r.number("TOTAL_QTDE");
    p.Valor = r.number("VALOR_TOTAL");
    p.TempoServico = r.number("TEMPO_SERVICO");
    p.Endereco = r.first("ENDERECO", 50);
    // Only the re-send list cuts NUMERO to 15 characters; pending orders keep it whole.
    p.Numero = source == OrderSource::Reenvio ? r.first("NUMERO", 15) : r.text("NUMERO");
    p.Bairro = r.first("BAIRRO", 30);
    p.Cidade = r.first("CIDADE", 30);
    p.EstadoUF = r.text("UF");
    p.CEP = r.text("CEP");
    p.situacaoPedido = r.text("SITUACAO");
    p.situacaoIntegracao = kEnviado;
    return p;
}

TClienteRastreador clienteRastreador(const db::DataSet &rows, int row, OrderSource source, const QString &idEntrada)
{
    const Row r(rows, row);
    TClienteRastreador c;
    // Stored as given; the builder does not check it.
    c.IDEntrada = idEntrada;
    c.CNPJ = r.text("CODIGO_CLIENTE");
    c.Nome = r.first("RAZAO_SOCIAL", 50);
    c.Endereco = r.first("ENDERECO", 50);
    c.Numero = source == OrderSource::Reenvio ? r.first("NUMERO", 15) : r.text("NUMERO");
    c.Bairro = r.first("BAIRRO", 30);
    c.Cidade = r.first("CIDADE", 30);
    c.EstadoUF = r.text("UF");
    c.CEP = r.text("CEP");
    c.CodRegiao = r.text("SEQUENCIAL_REGIAO_VENDA");
    c.DescRegiao = r.first("NOME", 30);
    c.situacaoIntegracao = kEnviado;
    return c;
}

} // namespace rot
