#pragma once

#include "returns/widgets/ImportacaoRotas.h"

namespace rot {

// The PathFind return file's import form.
class TF_ImportacaoPathFindRotas : public TF_ImportacaoRotas {
    Q_OBJECT
public:
    explicit TF_ImportacaoPathFindRotas(db::Database &db, QWidget *parent = nullptr);
    returns::ImportResult processaRetorno(const QString &caminho, double codigoEmpresa);
    // The layout of companies that monitor trips through PathFind.
    returns::ImportResult processaRetorno14_6(const QString &caminho, double codigoEmpresa);
};

} // namespace rot
