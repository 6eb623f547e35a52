/*
 * Fetches a company's Visilog routes for a date range and hands them to the import form. When the
 * service answers with an empty JSON array it warns and reports false. Otherwise it returns true,
 * and the form is shown modally only when the import reports inconsistencies. The form is built
 * before the fetch and held by a unique_ptr, so an exception from the service destroys it.
 */
#include "routing/visilog/widgets/VisilogReturnCommand.h"

#include "platform/net/HttpClient.h"
#include "platform/ui/DialogService.h"
#include "routing/visilog/VisilogRouteService.h"
#include "routing/visilog/widgets/ImportacaoVisilogRotas.h"

#include <QCoreApplication>
#include <memory>

namespace rot {

bool processaRetornoVisilog(db::Database &db, double codigoEmpresa, const QString &dataInicial,
                            const QString &dataFinal, ui::Progress &progress, QWidget *owner)
{
    // The form exists before the call; an error of the service releases it on its way out.
    auto form = std::make_unique<TF_ImportacaoVisilogRotas>(db, codigoEmpresa, progress, owner);
    net::HttpClient http;
    returns::VisilogRouteService service(http);
    const QString rotas = service.fetchCompanyRoutes(db, codigoEmpresa, dataInicial, dataFinal);
    // Only this exact text counts as "no routes"; any other answer, even an empty array written
    // with spaces, goes on to the import.
    if (rotas == QLatin1String("[]")) {
        ui::DialogService::current().message(
            ui::MessageKind::Warning,
            QCoreApplication::translate("TF_IntegracaoPedidosRoteirizacao", "Não foi Encontrada rotas Ativas nesse Período!"));
        return false;
    }
    if (form->processaRetorno(rotas).outcome == returns::ImportResult::Outcome::Inconsistent)
        form->exec();
    return true;
}

} // namespace rot
