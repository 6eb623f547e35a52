#pragma once

#include <QChar>
#include <QString>

namespace rot {

// Every occurrence of procurado, left to right; inserted text is not searched
// again. An empty procurado leaves the text as it is.
QString SubstituiTexto(const QString &texto, const QString &procurado, const QString &substituto);

// Only the characters '0' to '9', in order.
QString SomenteNumeros(const QString &texto);

// Accented letters to plain ones; with removerEspeciais, punctuation and
// symbols that the routing systems reject are deleted as well.
QString RemoveAcentos(const QString &texto, bool removerEspeciais);

// Empty for a count of zero or less.
QString Espacos(int quantidade);

QString TrocaCaractere(const QString &texto, QChar de, QChar para);

// The value unless it is null, else the alternative. Any value type that can
// tell it is null will do: QVariant, QString, QDate, the database values.
template <typename Valor, typename Alternativa>
Valor Nvl(const Valor &valor, const Alternativa &alternativa)
{
    return valor.isNull() ? Valor(alternativa) : valor;
}

// Fill to tamanho in front / behind; a longer text keeps its first tamanho characters.
QString completarEsquerda(const QString &texto, int tamanho, QChar preenchimento);
QString completarDireita(const QString &texto, int tamanho, QChar preenchimento);

// The fixed-width field of the export files: the trimmed value, kind 'A' with
// blanks on the right, kind 'N' with zeros on the left, cut to tamanho.
// Any other kind raises rot::Error.
QString formatarCampo(const QString &valor, QChar tipo, int tamanho);

} // namespace rot
