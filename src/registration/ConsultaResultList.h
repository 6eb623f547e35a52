#pragma once

#include "platform/db/DataSet.h"
#include "registration/SefazClientCheck.h"

#include <vector>

namespace rot::registration {

// memPedidos: the check's result lines, in memory only.
class ConsultaResultList : public db::DataSet {
    Q_OBJECT
public:
    explicit ConsultaResultList(QObject *parent = nullptr);
    void append(const LinhaConsulta &linha);
    void clear();

private:
    void reload();
    std::vector<LinhaConsulta> m_linhas;
};

} // namespace rot::registration
