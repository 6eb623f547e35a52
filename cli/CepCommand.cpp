// roteirizacao cep: one postal-code lookup in the ERP's postal-code service;
// an unknown city and code are added to the ERP's tables as the screen does.
#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "Session.h"

#include "platform/net/HttpClient.h"
#include "registration/CepLookup.h"
#include "registration/CepService.h"

#include <QRegularExpression>

namespace rot::cli {

int cepCommand(const QStringList &arguments)
{
    const Arguments args(arguments, {});
    // The service authenticates the installation by the company's CNPJ.
    const int company = args.company();
    const QStringList words = args.positional();
    static const QRegularExpression format(QStringLiteral("^[0-9]{5}-[0-9]{3}$"));
    if (words.size() != 1 || !format.match(words.first()).hasMatch())
        throw UsageError(QStringLiteral("give one CEP as 01310-100"));
    Session session(args.conninfo(), company);
    net::HttpClient http;
    registration::CepService service(http);
    registration::CepLookup lookup(session.database(), service);
    const int resultado = lookup.Consulta(words.first());
    const registration::TDadosCEP &d = lookup.Dados();
    QStringList lines{QStringLiteral("Resultado: %1").arg(resultado)};
    if (resultado == 0)
        lines << QStringLiteral("CEP: %1").arg(d.CEP) << QStringLiteral("Endereço: %1").arg(d.Endereco)
              << QStringLiteral("Bairro: %1").arg(d.Bairro)
              << QStringLiteral("Município: %1-%2 (IBGE %3, cidade %4)")
                     .arg(d.Municipio, d.UF, d.CodigoMunicipio, QString::number(d.IDCidade, 'f', 0));
    printLines(lines);
    if (resultado != 9)
        return Finished;
    printError(lookup.failureReason());
    return Stopped;
}

} // namespace rot::cli
