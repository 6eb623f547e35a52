/*
 * Holds the check's result lines as an in-memory dataset. Every append or clear rebuilds the whole
 * dataset from m_linhas in reload, so the rows always mirror the vector.
 */
#include "registration/ConsultaResultList.h"

namespace rot::registration {

ConsultaResultList::ConsultaResultList(QObject *parent) : db::DataSet(nullptr, parent)
{
    setObjectName(QStringLiteral("memPedidos"));
    // Loading at construction gives the five columns even before any line exists.
    reload();
}

void ConsultaResultList::append(const LinhaConsulta &linha)
{
    m_linhas.push_back(linha);
    reload();
}

void ConsultaResultList::clear()
{
    m_linhas.clear();
    reload();
}

// Texts are cut to their column widths: a 250-character client text keeps its first 200
// characters. The order number is not cut.
void ConsultaResultList::reload()
{
    std::vector<db::Value> values;
    values.reserve(m_linhas.size() * 5);
    for (const LinhaConsulta &l : m_linhas) {
        values.emplace_back(l.pedido);
        values.emplace_back(l.cliente.left(200));
        values.emplace_back(l.situacao.left(100));
        values.emplace_back(l.bloqueado.left(3));
        values.emplace_back(l.cor.left(15));
    }
    load({QStringLiteral("PEDIDO"), QStringLiteral("CLIENTE"), QStringLiteral("SITUACAO"), QStringLiteral("BLOQUEADO"),
          QStringLiteral("COR")},
         std::move(values));
}

} // namespace rot::registration
