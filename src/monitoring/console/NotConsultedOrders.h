#pragma once

#include "registration/SefazClientCheck.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <vector>

namespace rot::db {
class Database;
}
namespace rot::net {
class HttpClient;
}
namespace rot::ui {
class Progress;
}

namespace rot::monitoring {

// An order the SEFAZ check could not consult (SITUACAO_SINTEGRA 'N'), with the
// client's occurrence that says so.
struct NotConsultedOrder {
    double pedido = 0;
    double codigoEmpresa = 0;
    double codigoCliente = 0;
    QString razaoSocial;
    QString cgc;
    QString uf;
    QDateTime data; // of the occurrence
};

// The consultations the SEFAZ check did not make, and "Consultar novamente":
// the check itself on those orders, writing what it writes.
class NotConsultedOrders {
    Q_DECLARE_TR_FUNCTIONS(rot::monitoring::NotConsultedOrders)

public:
    explicit NotConsultedOrders(db::Database &db) : m_db(db) {}

    // Newest occurrence first; of one company, or of all (0).
    std::vector<NotConsultedOrder> list(double codigoEmpresa = 0);
    // Each order's client consulted again; one result line per order.
    void consultarNovamente(const std::vector<double> &pedidos, net::HttpClient &http, ui::Progress &progress,
                            const registration::SefazClientCheck::Linha &linha);

private:
    db::Database &m_db;
};

} // namespace rot::monitoring
