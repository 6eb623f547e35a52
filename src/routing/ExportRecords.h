#pragma once

#include <QDate>
#include <QString>

namespace rot::db {
class DataSet;
}

namespace rot {

// The records the export run collects from the ticked rows of an order list
// (Q_Pedidos or Q_PedidosEnviados) before it hands them to a writer. Plain
// values; a property the run does not fill stays empty or 0.

// One order, generic layout and PathFind.
struct TPedidoRoteirizador {
    QString idCliente;      // CODIGO_CLIENTE, left-filled to 15
    QString numeroPedido;   // SEQUENCIAL_PEDIDO, left-filled to 15
    QString pedidoInativo;  // "S" for a cancelled order, else a blank
    QString peso;           // "000000000.000000"
    QString volume;         // "000000000.000000"
    QString situacaoPedido;
    QString situacaoIntegracao;
};

// One client, generic layout.
struct TClienteRoteirizador {
    QString id;       // left 15
    QString nome;     // right 60
    QString endereco; // right 50
    QString cidade;   // right 30
    QString estado;   // the state's name, right 20
    QString cep;      // left 10
    QString telefone; // left 20
    QString fax;      // left 20
};

// One order, Roadnet: the Roadnet writer reads the database, the run only the key and status.
struct TPedidoRoadnet {
    QString numeroPedido; // left 15
    QString codigoCliente;
    QString codigoRepresentante;
    QString nomeRepresentante;
    QString peso;
    QString quantidade;
    QString valor;
    QString dataEntrega;
    QString situacaoPedido;
    QString situacaoIntegracao;
};

// One order, Visilog sheet.
struct TPedidoRastreador {
    QString Documento;
    QString CNPJCliente; // the client's code, not its tax number
    QString Nome;
    QString DTRegistro;
    QDate DTPrevistaOperacao; // invalid: no delivery date, the cell stays empty
    double Peso = 0;
    double Volume = 0;
    double Valor = 0;
    double TempoServico = 0;
    double InicioJanela = 0;
    double FimJanela = 0;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Cidade;
    QString EstadoUF;
    QString CEP;
    QString Complemento;
    QString Referencia;
    double Longitude = 0;
    double Latitude = 0;
    QString Obs;
    QString TipoTrans;
    QString TipoOperacao;
    QString situacaoPedido;
    QString situacaoIntegracao;
};

// One client, Visilog sheet.
struct TClienteRastreador {
    QString IDEntrada; // "I" new to Visilog, "A" already known
    QString CNPJ;      // the client's code
    QString Nome;
    QString Endereco;
    QString Numero;
    QString Referencia;
    QString Bairro;
    QString Cidade;
    QString EstadoUF;
    QString CEP;
    QString Interfac;
    QString Complemento;
    double Latitude = 0;
    double Longitude = 0;
    QString TipoTransp;
    QString DTRegistro;
    double InicioJanela = 0;
    double FimJanela = 0;
    double TempoServico = 0;
    QString CodSetor;
    QString DescSetor;
    QString CodSubSetor;
    QString DescSubSetor;
    QString CodRegiao;
    QString DescRegiao;
    QString Obs;
    QString EndereTransp;
    QString NumTransp;
    QString CepTransp;
    QString BairroTransp;
    QString CidadeTransp;
    QString EstadoUFTransp;
    QString ComplemTransp;
    QString NomeTransp;
    double LatitudeTransp = 0;
    double LongitudeTransp = 0;
    QString situacaoIntegracao;
};

// Which list the rows come from: a re-send (Q_PedidosEnviados) keeps only the
// first 15 characters of NUMERO.
enum class OrderSource { Pendentes, Reenvio };

// Filled from row `row` (data-set row index) of an order list, as the export
// run visits the grid's shown rows.
TPedidoRoteirizador pedidoRoteirizador(const db::DataSet &rows, int row);
TClienteRoteirizador clienteRoteirizador(const db::DataSet &rows, int row);
TPedidoRoadnet pedidoRoadnet(const db::DataSet &rows, int row);
TPedidoRastreador pedidoRastreador(const db::DataSet &rows, int row, OrderSource source);
// idEntrada: "I" or "A", as the run's client integration check decided.
TClienteRastreador clienteRastreador(const db::DataSet &rows, int row, OrderSource source, const QString &idEntrada);

// "000000000.000000": at least nine integer digits, six decimals, the
// workstation's decimal separator.
QString formatoPesoVolume(double value);

} // namespace rot
