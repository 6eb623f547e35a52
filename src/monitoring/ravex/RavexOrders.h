#pragma once

#include "monitoring/MonitoringClient.h"

#include <functional>
#include <memory>
#include <optional>
#include <QCoreApplication>

namespace rot::db {
class DataSet;
class Query;
} // namespace rot::db

namespace rot::monitoring {

// "Envia Pedidos" and "Envia Carga" on Ravex: the order with its client type,
// delivery client, products and items, and a vehicle with its fleet type and
// carrier. Every object the platform creates keeps its id in ID_INTEGRACAO_RAVEX
// and is never sent again while the id is there.
class RavexOrders {
    Q_DECLARE_TR_FUNCTIONS(rot::monitoring::RavexOrders)

public:
    explicit RavexOrders(MonitoringClient &client);
    ~RavexOrders();

    // descricaoTipoCliente: DESCRICAO_TIPO_CLIENTE of the main screen's order row.
    void operacaoEnviaPedido(double sequencialPedido, const QString &descricaoTipoCliente);
    void operacaoEnviaCarga(double codigoEquipamento);

private:
    enum class Style { Stop, ReturnFalse };
    struct Operation {
        QString resource;
        QString progress;
        QString pendingLabel;
        QString failureSentence; // %1: the answer (or the error)
        Style style;
        QString key; // of the failure row of a ReturnFalse-style call: what was being sent
        bool quietWhenUnsuccessful = false; // an unsuccessful answer shows no line of its own
    };
    // A ReturnFalse-style call ends without the button's log row: its own
    // failure row goes under its pending label, so that the console shows it.
    void logFailure(const Operation &operation, const QString &body, const std::exception *error);
    // The call pattern up to the success rule; nothing when the operation failed
    // in the ReturnFalse style or the answer was quietly unsuccessful.
    std::optional<Answer> call(const Operation &operation, const QByteArray &method,
                               const std::function<QString(const QString &recurso)> &url, const QString &body);

    bool enviarGrupoReferencia(const QString &descricaoTipoCliente);
    bool enviarPontoReferencia();
    bool enviarProdutos(const db::DataSet &item);
    bool enviarPedido();
    bool enviarItensPedido(const db::DataSet &item);
    bool enviarTipoVeiculo(const db::DataSet &tipo);
    // True when the platform knows the owner as a carrier.
    bool localizarTransportadora(const db::DataSet &tipo, const db::DataSet &veiculo);
    bool enviarVeiculoRavex(const db::DataSet &veiculo);

    void openPedido();
    void writeBack(const QString &table, const QString &keyColumn, const db::Value &key, const QString &id);

    MonitoringClient &m_client;
    double m_sequencialPedido = 0;
    double m_codigoCliente = 0;
    double m_sequencialTipoCliente = 0;
    bool m_tipoClienteSemId = false;
    bool m_clienteSemId = false;
    std::unique_ptr<db::Query> m_qPedido;
};

} // namespace rot::monitoring
