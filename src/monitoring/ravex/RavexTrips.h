#pragma once

#include "monitoring/MonitoringClient.h"
#include "monitoring/TripPlatform.h"

#include <memory>
#include <QCoreApplication>

namespace rot::db {
class Query;
}

namespace rot::monitoring {

// Trip mode on Ravex: the billed trip of a load with its deliveries (one per
// order), invoices and invoice items, each keeping its platform id and never sent
// again while it has one, and the cancellation that clears every id. Each invoice
// and its items go under the delivery of the invoice's own order. Every call whose
// answer is not a success (a look-up's "not found" aside) stops the command.
class RavexTrips : public TripPlatform {
    Q_DECLARE_TR_FUNCTIONS(rot::monitoring::RavexTrips)

public:
    RavexTrips(MonitoringClient &client, qint64 sequencialRomaneio);
    ~RavexTrips();

    // "Envia": the billed trip flow.
    void operacaoEnvia() override;
    // "Cancela": cancelarViagemFaturada.
    bool cancels() const override { return true; }
    void operacaoCancela() override;

private:
    void openViagemFaturada();
    void openQuerys(); // process "MonitoramentoRavex"
    void openItens();
    // The resource's row; a refusal stops the command.
    ResourceRow openResource(const QString &resource, const QString &progress = {});

    void localizarViagemFaturadaIdentificador();
    void enviarViagemFaturada();
    void localizarEntrega();
    void enviarEntrega();
    void enviarNotasFiscais();
    void itemLoop();
    void enviarItensNotasFiscais();
    void cancelarViagemFaturada();

    // The row of Q_NotasFiscais of invoice vSequencialNota (the current row when absent).
    int invoiceRow() const;
    QString invoiceField(const char *name) const;

    MonitoringClient &m_client;
    qint64 m_romaneio;
    double m_sequencialPedido = 0;
    double m_sequencialNota = 0;
    double m_sequencialItemNota = 0;
    std::unique_ptr<db::Query> m_viagem;
    std::unique_ptr<db::Query> m_entregas;
    std::unique_ptr<db::Query> m_notas;
    std::unique_ptr<db::Query> m_itens;
};

} // namespace rot::monitoring
