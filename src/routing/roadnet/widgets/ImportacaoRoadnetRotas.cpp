/*
 * Import form for Roadnet return files: processaRetorno reads the file at caminho with a Roadnet
 * parser through the shared importa for the given company.
 */
#include "routing/roadnet/widgets/ImportacaoRoadnetRotas.h"

#include "routing/roadnet/RoadnetReturnParser.h"

namespace rot {

TF_ImportacaoRoadnetRotas::TF_ImportacaoRoadnetRotas(db::Database &db, QWidget *parent)
    : TF_ImportacaoRotas(db, tr("Importação Roadnet Inconsistências"), parent)
{
    setObjectName(QStringLiteral("F_ImportacaoRoadnetRotas"));
}

returns::ImportResult TF_ImportacaoRoadnetRotas::processaRetorno(const QString &caminho, double codigoEmpresa)
{
    routing::RoadnetReturnParser parser;
    return importa(parser, caminho, codigoEmpresa);
}

} // namespace rot
