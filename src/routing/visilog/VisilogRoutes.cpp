/*
 * Converts the route service's JSON answer into route and order values, raising Error on a wrong
 * shape and deriving each order's loading order from its sequence within the route.
 */
#include "routing/visilog/VisilogRoutes.h"

#include "platform/base/Error.h"
#include "platform/net/Answer.h"

#include <QCoreApplication>

namespace rot::returns {

namespace {
// The context of this file's texts in the catalogues.
struct VisilogRoutesTexts {
    Q_DECLARE_TR_FUNCTIONS(rot::returns)
};

QString wholeNumberText(double number)
{
    return QString::number(number, 'g', 15);
}
} // namespace

std::vector<VisilogRoute> parseVisilogRoutes(const net::Json &answer)
{
    if (!answer.is_array())
        throw Error(VisilogRoutesTexts::tr("A resposta do serviço de rotas não é uma lista de rotas."));
    std::vector<VisilogRoute> routes;
    routes.reserve(answer.size());
    for (const net::Json &item : answer) {
        if (!item.is_object())
            throw Error(VisilogRoutesTexts::tr("A resposta do serviço de rotas traz uma rota que não é um objeto."));
        VisilogRoute route;
        if (const net::Json *placa = net::findMember(item, "ROT_PLACA"))
            route.placa = net::textOf(*placa);
        if (const net::Json *codigo = net::findMember(item, "ROT_CODROTA"))
            route.codRota = net::textOf(*codigo);
        // The orders of a route without vehicle are never looked at.
        const net::Json *lista = route.placa.isEmpty() ? nullptr : net::findMember(item, "ROT_LISTPED");
        if (lista) {
            if (!lista->is_array())
                throw Error(VisilogRoutesTexts::tr("ROT_LISTPED da rota %1 não é uma lista.").arg(net::quoteAnswer(route.codRota)));
            const double count = double(lista->size());
            for (const net::Json &pedido : *lista) {
                VisilogOrder order;
                order.pedido = net::numberOf(net::requireMember(pedido, "PED_DOC"), "PED_DOC");
                order.sequencia = net::numberOf(net::requireMember(pedido, "PED_ROTA_SEQ"), "PED_ROTA_SEQ");
                order.rota = wholeNumberText(net::numberOf(net::requireMember(pedido, "PED_ROTA"), "PED_ROTA"));
                // With three orders, sequences 1, 2 and 3 give loading orders 3, 2 and 1; a
                // sequence outside 1..count is used as it stands.
                order.ordemCarregamento = count - order.sequencia + 1;
                route.pedidos.push_back(std::move(order));
            }
        }
        routes.push_back(std::move(route));
    }
    return routes;
}

} // namespace rot::returns
