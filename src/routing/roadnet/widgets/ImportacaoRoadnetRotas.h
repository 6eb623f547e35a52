#pragma once

#include "returns/widgets/ImportacaoRotas.h"

namespace rot {

// The Roadnet return file's import form.
class TF_ImportacaoRoadnetRotas : public TF_ImportacaoRotas {
    Q_OBJECT
public:
    explicit TF_ImportacaoRoadnetRotas(db::Database &db, QWidget *parent = nullptr);
    returns::ImportResult processaRetorno(const QString &caminho, double codigoEmpresa);
};

} // namespace rot
