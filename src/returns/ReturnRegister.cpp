/*
 * Calls the database procedure that undoes one register row's routed orders, binding its id, and
 * swallows any std::exception so the caller judges the outcome by the row.
 */
#include "returns/ReturnRegister.h"

#include "platform/db/Query.h"

namespace rot::returns {

void desfazerRoteirizados(db::Database &db, double idRetornoRoteirizador)
{
    try {
        db::Query qryDesfazerRoteirizador(
            db, QStringLiteral("CALL orvex_ven.pkg_romaneio_desfazer_roteirizados(:p_id_retorno_roteirizador)"));
        qryDesfazerRoteirizador.setParam(QStringLiteral("p_id_retorno_roteirizador"), idRetornoRoteirizador);
        qryDesfazerRoteirizador.exec();
    } catch (const std::exception &) {
        // Judged by the register row afterwards.
    }
}

} // namespace rot::returns
