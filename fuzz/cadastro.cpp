// The NF-e middleware's register answers, read as the CNPJ consultation reads them:
// a middleware error text, or the register with its infCad blocks and city code.
#include "FuzzInput.h"
#include "registration/CadastroAnswer.h"

using namespace rot::registration;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(fuzzBytes(data, size));
    if (isMiddlewareException(answer)) {
        middlewareExceptionText(answer);
        return 0;
    }
    TXMLCadastro cadastro;
    readCadastro(answer, cadastro);
    formatCep(cadastro.CEP);
    for (const QString &block : infCadBlocks(answer)) {
        readInfCad(block, cadastro);
        formatCep(cadastro.CEP);
    }
    GetValueTag(QStringLiteral("cMun"), answer);
    return 0;
}
