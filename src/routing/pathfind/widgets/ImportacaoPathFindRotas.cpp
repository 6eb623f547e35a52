/*
 * Import form for PathFind return files; each entry point builds the parser for one layout and
 * hands it to the shared importa with the file path and company code.
 */
#include "routing/pathfind/widgets/ImportacaoPathFindRotas.h"

#include "routing/pathfind/PathFindReturnParser.h"

namespace rot {

TF_ImportacaoPathFindRotas::TF_ImportacaoPathFindRotas(db::Database &db, QWidget *parent)
    : TF_ImportacaoRotas(db, tr("Importação Pathfind Inconsistências"), parent)
{
    setObjectName(QStringLiteral("F_ImportacaoPathFindRotas"));
}

returns::ImportResult TF_ImportacaoPathFindRotas::processaRetorno(const QString &caminho, double codigoEmpresa)
{
    routing::PathFindReturnParser parser(false);
    return importa(parser, caminho, codigoEmpresa);
}

returns::ImportResult TF_ImportacaoPathFindRotas::processaRetorno14_6(const QString &caminho, double codigoEmpresa)
{
    // true selects the trip-monitoring stop columns.
    routing::PathFindReturnParser parser(true);
    return importa(parser, caminho, codigoEmpresa);
}

} // namespace rot
