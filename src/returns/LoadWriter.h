#pragma once

#include "platform/db/Value.h"

#include <QString>
#include <vector>

namespace rot::db {
class Database;
}

namespace rot::returns {

// A load a return creates (ORVEX_VEN.ROMANEIO): what differs from load to load.
struct NovaCarga {
    double sequencialRomaneio = 0;
    double kmFinal = 0;
    db::Value codigoVeiculo;
    db::Value valorPedagio;      // null where the return has no toll
    db::Value placaVeiculo;      // the plate as the return names it, where it keeps it
    db::Value idIntegracaoRavex; // the platform's route
};

// What the loads of one return share: how its source fills the load.
struct CargasDoRetorno {
    double codigoEmpresa = 0;
    db::Value idRetornoRoteirizador;  // the register row, where the source keeps one with the load
    QString tipoTransporte;           // "PR" own fleet, "TE" third party
    db::Value frete;                  // "E", or null
    db::Value codigoModalidadeFrete;  // the company's FRETE_PADRAO
    QString usuarioVisto;
    db::Value data;                   // DATA and DATA_SAIDA; null: the server's ORVEX.SYSDATE()
    // SEQUENCIAL_TRANSPORTADORA: the carrier whose entity shares the vehicle owner's CNPJ (first one).
    bool transportadoraDoVeiculo = false;
};

// The one place loads are created, for every return source (file, web service,
// platform): every load of the call in one statement. The columns the ERP
// starts as zero are zero; LIBERADO is 1 and LOCAL_EXPEDICAO "L".
void insereCargas(db::Database &db, const CargasDoRetorno &retorno, const std::vector<NovaCarga> &cargas);

} // namespace rot::returns
