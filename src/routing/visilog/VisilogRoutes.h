#pragma once

#include "platform/net/Json.h"

#include <QString>
#include <vector>

namespace rot::returns {

struct VisilogOrder {
    double pedido = 0;            // PED_DOC
    double sequencia = 0;         // PED_ROTA_SEQ
    QString rota;                 // PED_ROTA, stored as CODIGO_ROTA_VISILOG
    double ordemCarregamento = 0; // orders in the route - sequence + 1: the last delivery is loaded first
};

struct VisilogRoute {
    QString placa;   // ROT_PLACA; empty or null: the route has no vehicle
    QString codRota; // ROT_CODROTA
    std::vector<VisilogOrder> pedidos;
};

// The routes of the service's answer, in array order. An answer that is not an
// array, a ROT_LISTPED that is not an array or an order without one of its
// members raise an error; a route without ROT_LISTPED has no orders, and the
// orders of a route without plate are not read. Numbers may come as numeric text.
std::vector<VisilogRoute> parseVisilogRoutes(const net::Json &answer);

} // namespace rot::returns
