#pragma once

#include <QString>
#include <vector>

namespace rot::returns {

// One routed order of a return file, in stop order.
struct Parada {
    int linha = 0;        // line of the file, for messages
    QString placa;        // PLACA of the detail row
    double ordem = 0;     // stop sequence: ORDEM_CARREGAMENTO
    double pedido = 0;    // SEQUENCIAL_PEDIDO
    // Trip-monitoring layout only.
    QString rotaCodigo;   // ROTA_MONITORAMENTO_CODIGO
    QString rotaId;       // idRoute
    QString rotaPoi;      // ROTA_MONITORAMENTO_POI
};

// One route: one load and its stops.
struct Rota {
    // False for stops read before any route began (a Roadnet route number 0 at
    // the top): they belong to no load and cannot be imported.
    bool temCarga = true;
    QString placa;              // the vehicle of the load
    double kmFinal = 0;         // KM_FINAL
    double valorPedagio = 0;    // VALOR_PEDAGIO (PathFind)
    double quantidadeEntregas = 0; // deliveries of the toll expense (PathFind)
    std::vector<Parada> paradas;
};

// Routing systems whose return comes as a file.
enum class Roteirizador { Roadnet, PathFind, PathFindMonitoramento };

// The routes a parser has read from a return file and not yet handed over, as plain values.
struct RetornoRotas {
    Roteirizador roteirizador = Roteirizador::Roadnet;
    std::vector<Rota> rotas;
};

} // namespace rot::returns
