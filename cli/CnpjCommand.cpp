// roteirizacao cnpj: one CNPJ consultation through the company's NF-e middleware.
#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "Session.h"

#include "host/text/TextoUtil.h"
#include "platform/net/HttpClient.h"
#include "registration/CnpjConsultation.h"

namespace rot::cli {

// Every usage check runs before the Session opens, so a malformed command line fails without
// connecting to the database.
int cnpjCommand(const QStringList &arguments)
{
    const Arguments args(arguments, {});
    const int company = args.company();
    const QStringList words = args.positional();
    if (words.size() != 2)
        throw UsageError(QStringLiteral("give the CNPJ and the state, e.g. 12.345.678/0001-95 SP"));
    // The length is checked on SomenteNumeros of the word, so the punctuated form shown in the
    // usage text is accepted when that result has 14 characters.
    if (SomenteNumeros(words.at(0)).size() != 14)
        throw UsageError(QStringLiteral("a CNPJ has 14 digits: \"%1\"").arg(words.at(0)));
    Session session(args.conninfo(), company);
    net::HttpClient http;
    registration::CnpjConsultation consultation(session.database(), http);
    // The state is upper-cased before the call, so "sp" and "SP" make the same request.
    const int resultado = consultation.ConsultaCNPJ(words.at(0), words.at(1).toUpper(), company);
    const registration::TXMLCadastro &c = consultation.XMLCadastro();
    // All fields are printed whatever the result, so a failed consultation still shows its return
    // status and reason.
    const QStringList lines = {
        QStringLiteral("Resultado: %1").arg(resultado),
        QStringLiteral("Retorno: %1 - %2").arg(c.SituacaoRetorno, c.MotivoRetorno),
        QStringLiteral("Situação: %1").arg(c.SituacaoCadastro),
        QStringLiteral("Nome: %1").arg(c.Nome),
        QStringLiteral("Fantasia: %1").arg(c.Fantasia),
        QStringLiteral("CNPJ: %1").arg(c.CNPJ),
        QStringLiteral("IE: %1").arg(c.IE),
        QStringLiteral("Endereço: %1").arg(consultation.enderecoLinha()),
        QStringLiteral("CEP: %1").arg(c.CEP),
        QStringLiteral("Regime: %1").arg(c.RegimeApuracao),
        QStringLiteral("CNAE: %1").arg(c.CNAE),
    };
    printLines(lines);
    // Only kNaoConsultado stops the run and puts MotivoRetorno on standard error; every other
    // result exits Finished.
    if (resultado != registration::kNaoConsultado)
        return Finished;
    printError(c.MotivoRetorno);
    return Stopped;
}

} // namespace rot::cli
