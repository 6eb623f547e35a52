#pragma once

#include "registration/XmlCadastro.h"

#include <QString>
#include <QStringList>

namespace rot::registration {

// The text between the first opening tag of that name and the first closing
// tag of that name; empty when either is missing.
QString GetValueTag(const QString &tag, const QString &xml);
bool FindString(const QString &part, const QString &text);

// Named (&amp;, &eacute;...) and numeric (&#233;, &#xE9;) entities replaced;
// unknown ones are left as they are.
QString decodeHtmlEntities(const QString &text);

// The CEP with '-' before its sixth character ("01310100" -> "01310-100").
QString formatCep(const QString &cep);

// An error text of the middleware instead of a SEFAZ answer.
bool isMiddlewareException(const QString &answer);
// The error text without "EXCEPTION", "EspdManNFeException", '|' and ';' (any case).
QString middlewareExceptionText(const QString &answer);

// The answer's infCad blocks, in order.
QStringList infCadBlocks(const QString &answer);

// Fills the record from a SEFAZ answer: cSit from the first infCad block,
// cStat and xMotivo from the whole answer, the rest in the register's order.
// The city (xMun) is read only when present.
void readCadastro(const QString &answer, TXMLCadastro &cadastro);
// The fields of one infCad block (used to walk the blocks of a 112 answer);
// the address fields only when the block has an ender element.
void readInfCad(const QString &block, TXMLCadastro &cadastro);

} // namespace rot::registration
