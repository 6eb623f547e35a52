#pragma once

#include "host/widgets/BaseForm.h"

namespace rot {

// Lookup screens the library creates at load for the host's other modules;
// no command of this library opens them.
class TF_PesquisaGlobal : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr) : TF_Single_Form5(parent)
    {
        setWindowTitle(tr("Pesquisa"));
    }
};

class TF_PesquisaGlobal2 : public TF_PesquisaGlobal {
    Q_OBJECT
public:
    using TF_PesquisaGlobal::TF_PesquisaGlobal;
};

class TF_PesquisaGlobal5 : public TF_PesquisaGlobal {
    Q_OBJECT
public:
    using TF_PesquisaGlobal::TF_PesquisaGlobal;
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal {
    Q_OBJECT
public:
    using TF_PesquisaGlobal::TF_PesquisaGlobal;
};

} // namespace rot
