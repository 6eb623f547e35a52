#pragma once

#include "monitoring/MonitoringClient.h"

#include <memory>

namespace rot::db {
class Query;
}

namespace rot::monitoring {

// Trip mode on Ravex: the billed trip of a load with its deliveries (one per
// order), invoices and invoice items, each keeping its platform id and never sent
// again while it has one, and the cancellation that clears every id. Each invoice
// and its items go under the delivery of the invoice's own order.
class RavexTrips {
public:
    RavexTrips(MonitoringClient &client, double sequencialRomaneio);
    ~RavexTrips();

    // "Envia": the billed trip flow.
    void operacaoEnvia();
    // "Cancela": cancelarViagemFaturada.
    void operacaoCancela();

private:
    void openViagemFaturada();
    void openQuerys(); // process "MonitoramentoRavex"
    void openItens();

    bool localizarViagemFaturadaIdentificador();
    bool enviarViagemFaturada();
    bool localizarEntrega();
    bool enviarEntrega();
    bool enviarNotasFiscais();
    bool itemLoop();
    bool enviarItensNotasFiscais();
    bool cancelarViagemFaturada();

    // The row of Q_NotasFiscais of invoice vSequencialNota (the current row when absent).
    int invoiceRow() const;
    QString invoiceField(const char *name) const;

    MonitoringClient &m_client;
    double m_romaneio;
    double m_sequencialPedido = 0;
    double m_sequencialNota = 0;
    double m_sequencialItemNota = 0;
    std::unique_ptr<db::Query> m_viagem;
    std::unique_ptr<db::Query> m_entregas;
    std::unique_ptr<db::Query> m_notas;
    std::unique_ptr<db::Query> m_itens;
};

} // namespace rot::monitoring
