#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <QCoreApplication>

namespace rot::db {
class DataSet;
class Database;
}
namespace rot::ui {
class Progress;
}

namespace rot::registration {

class CnpjConsultation;

// One line of the check's result list (memPedidos).
struct LinhaConsulta {
    double pedido = 0;
    QString cliente;   // client code right-aligned in 8 characters, '-', representative
    QString situacao;  // "HABILITADO", "BLOQUEADO", ...
    QString bloqueado; // "SIM" or "NÃO"
    QString cor;       // "Green", "Red" or "clBlack"
};

// The SEFAZ check of the ticked pending orders (consultarDadosSefaz): each
// company client is consulted and the consultation recorded as a client
// occurrence; blocked clients get a block-history row and their orders are
// marked 'B' and unticked, so the export that follows leaves them out.
class SefazClientCheck {
    Q_DECLARE_TR_FUNCTIONS(rot::registration::SefazClientCheck)

public:
    using Linha = std::function<void(const LinhaConsulta &)>;

    SefazClientCheck(db::Database &db, CnpjConsultation &consultation, ui::Progress &progress);

    // The columns of the pending list the check reads.
    static QStringList listFields();

    // True when a ticked row has CONSULTA_SEFAZ above 0.
    static bool temPedidosParaConsultar(const db::DataSet &pedidos);

    // Walks every row of the pending list (the progress counts them all) and
    // hands each result line over as it is made. An error of one row ends in
    // an error line, leaves the row ticked, and the walk goes on.
    void consultarDadosSefaz(db::DataSet &pedidos, const Linha &linha);

private:
    LinhaConsulta consultaLinha(db::DataSet &pedidos, int row);
    void registraOcorrencia(double cliente, const QString &historico, const QString &cnpj, const QString &xml);
    void registraBloqueio(double cliente);
    void gravaSituacao(double pedido, const QString &situacao);

    db::Database &m_db;
    CnpjConsultation &m_consultation;
    ui::Progress &m_progress;
};

} // namespace rot::registration
