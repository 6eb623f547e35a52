#pragma once

#include "monitoring/MonitoringClient.h"
#include "monitoring/TripPlatform.h"

#include <functional>
#include <memory>
#include <QCoreApplication>

namespace rot::db {
class Query;
}

namespace rot::monitoring {

// Trip mode on Trafegus ("Envia"): the load's vehicle, driver and first
// delivery assistant looked up (and sent when missing), then the trip document
// of the load and its activation. Every request carries X-App-Trafegus; every
// failure stops the command with the load number as pending label.
class TrafegusTrips : public TripPlatform {
    Q_DECLARE_TR_FUNCTIONS(rot::monitoring::TrafegusTrips)

public:
    TrafegusTrips(MonitoringClient &client, qint64 sequencialRomaneio);
    ~TrafegusTrips();

    void operacaoEnvia() override;

    // The trip document of InserirViagem for the load (public for its tests).
    net::Json viagem();

private:
    // address: the values of the resource's address (see MonitoringClient::address).
    Answer call(const QString &resource, const QString &progress, const QByteArray &method,
                const std::vector<MonitoringClient::AddressValue> &address, const QString &body, const QString &failure);
    // failure: the red line, %1 the answer.
    [[noreturn]] void fail(const QString &body, const QString &failure);

    void buscarVeiculoTrafegus();
    void enviarVeiculoTrafegus();
    void buscarMotorista();
    void enviarMotorista();
    void buscarAjudante();
    void atualizarAjudante();
    void inserirViagem();
    void atualizarViagem();

    void openRomaneio();
    QString romaneioField(const char *name) const;
    QString ajudanteField(const char *name) const;
    void setVehicleId(const QString &id);
    void setEmployeeId(const QString &entidade, const QString &id);
    QString load() const;

    MonitoringClient &m_client;
    qint64 m_romaneio;
    QString m_pendingLabel;
    std::unique_ptr<db::Query> m_qRomaneio;
    std::unique_ptr<db::Query> m_qAjudante;
};

} // namespace rot::monitoring
