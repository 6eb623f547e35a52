#include "SefazCheck.h"

#include "Console.h"

#include "platform/net/HttpClient.h"
#include "registration/CnpjConsultation.h"
#include "registration/SefazClientCheck.h"

namespace rot::cli {

void checkClientsAtSefaz(db::Database &db, ui::Progress &progress, db::DataSet &pendentes)
{
    using namespace registration;
    if (!SefazClientCheck::temPedidosParaConsultar(pendentes))
        return;
    net::HttpClient http;
    CnpjConsultation consultation(db, http);
    SefazClientCheck(db, consultation, progress).consultarDadosSefaz(pendentes, [](const LinhaConsulta &linha) {
        printError(QStringLiteral("SEFAZ %1 %2: %3 (bloqueado: %4)")
                       .arg(QString::number(linha.pedido, 'f', 0), linha.cliente.trimmed(), linha.situacao, linha.bloqueado));
    });
}

} // namespace rot::cli
