#pragma once

#include <QString>

namespace rot::registration {

// A taxpayer register consultation, every field as text.
struct TXMLCadastro {
    QString XML;
    QString SituacaoRetorno;  // cStat
    QString MotivoRetorno;    // xMotivo, or the reason the consultation failed
    QString SituacaoCadastro; // cSit; "1" means enabled
    QString Nome;
    QString Fantasia;
    QString CNPJ;
    QString IE;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Cidade;
    QString CEP;
    QString UF;
    QString RegimeApuracao;
    QString CNAE;
};

// Result codes of a CNPJ consultation.
enum ResultadoConsulta : int {
    kNaoEncontrado = -1, // no single or multiple registration found
    kHabilitado = 0,
    kNaoHabilitado = 1,
    kUfSemWebservice = 2,
    kNaoConsultado = 9, // the consultation could not be made
};

} // namespace rot::registration
