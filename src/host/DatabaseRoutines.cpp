/*
 * Small helpers that read single values from the database: company name, user, current company,
 * server time, configuration fields and key lookups. They also draw sequence values and fill
 * ORVEX.CLAUSULA_IN rows. Table and column names that are spliced into SQL text pass
 * requireIdentifier first, while values travel as bound parameters. Lookups return the first
 * column of the first row, or an empty value when no row matched.
 */
#include "host/DatabaseRoutines.h"

#include "host/BatchRoutines.h"
#include "platform/base/Error.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace rot {

namespace {
// Opens the query and returns the first column of its first row. An empty result gives a default
// db::Value instead of failing.
db::Value firstValue(db::Query &query)
{
    query.open();
    return query.recordCount() > 0 ? query.value(0, 0) : db::Value();
}

db::Value scalar(db::Database &db, const QString &sql)
{
    db::Query query(db, sql);
    return firstValue(query);
}

// Only a–z are raised, so accented letters keep their case: "ação" becomes "AçãO".
QString upperAsciiLetters(QString text)
{
    for (QChar &c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    return text;
}
} // namespace

QString requireIdentifier(const QString &name)
{
    // Accepts a plain name or schema.name. ORVEX.CONFIG_ORVEX passes, while "a b", "1x" or a
    // three-part name throw.
    static const QRegularExpression identifier(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    if (!identifier.match(name).hasMatch())
        throw Error(QCoreApplication::translate("DatabaseRoutines", "Nome inválido para tabela ou coluna: \"%1\"")
                        .arg(name));
    return name;
}

QString NomeEmpresa(db::Database &db, double codigoEmpresa)
{
    // A zero or negative code means all companies and skips the query.
    if (codigoEmpresa <= 0)
        return QCoreApplication::translate("DatabaseRoutines", "<Todas>");
    db::Query query(db, QStringLiteral("select RAZAO_SOCIAL NOME from ORVEX_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    query.setParam(QStringLiteral("empresa"), codigoEmpresa);
    return upperAsciiLetters(firstValue(query).toText());
}

QString UsuarioBanco(db::Database &db)
{
    return scalar(db, QStringLiteral("select orvex.usuario() \"USER\" from dual")).toText();
}

int CodigoUsuarioBanco(db::Database &db)
{
    return scalar(db, QStringLiteral("select orvex.uid() \"CODIGO_USER\" from dual")).toInt();
}

int EmpresaAtual(db::Database &db)
{
    return scalar(db, QStringLiteral("select ORVEX.PKG_ORVEX_Get_Empresa() EMPRESA from dual")).toInt();
}

QDateTime DataHoraServidor(db::Database &db)
{
    return scalar(db, QStringLiteral("SELECT ORVEX.SYSDATE() \"Data\" FROM DUAL")).toDateTime();
}

db::Value BuscaValor(db::Database &db, const QString &tabela, const QString &campoRetorno,
                     const QString &campoChave, const db::Value &valorChave, const QString &condicao)
{
    // Each name is checked before it is spliced in, and the key value is bound as :1.
    db::Query query(db, QStringLiteral("SELECT ") + requireIdentifier(campoRetorno) + QStringLiteral(" FROM ")
                            + requireIdentifier(tabela) + QStringLiteral(" WHERE ")
                            + requireIdentifier(campoChave) + QStringLiteral(" = :1"));
    // condicao is added as raw SQL inside parentheses and ANDed with the key match. The
    // parentheses keep an OR inside it from widening the filter.
    if (!condicao.isEmpty())
        query.addLine(QStringLiteral("AND (") + condicao + QLatin1Char(')'));
    // The key is bound as text whatever its type, leaving the server to convert it for the
    // comparison.
    query.setParam(QStringLiteral("1"), valorChave.toText());
    return firstValue(query);
}

db::Value LeConfiguracao(db::Database &db, const QString &campo)
{
    return scalar(db, QStringLiteral("SELECT ") + requireIdentifier(campo) + QStringLiteral(" FROM ORVEX.CONFIG_ORVEX"));
}

double ProximoSequencial(db::Database &db, const QString &sequence)
{
    const QString name = sequence.trimmed();
    try {
        // The name travels as a bound value; the server resolves it as a sequence.
        db::Query query(db, QStringLiteral("SELECT nextval(:sequencia::regclass) SEQUENCIAL FROM DUAL"));
        query.setParam(QStringLiteral("sequencia"), name);
        return firstValue(query).toDouble();
    } catch (const std::exception &) {
        // Any failure, not only an unknown sequence, ends in this same message.
        throw Error(QCoreApplication::translate("DatabaseRoutines", "Sequence %1 não existe!").arg(name));
    }
}

void LimpaClausulaIn(db::Database &db, int chave)
{
    db::Query query(db, QStringLiteral("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = :Chave"));
    query.setParam(QStringLiteral("Chave"), chave);
    query.exec();
}

void InsereClausulaIn(db::Database &db, int chave, const QList<double> &numeros)
{
    // An empty list returns before any statement is sent.
    if (numeros.isEmpty())
        return;
    // One statement adds a row per number: with chave 5 and {1,2} it inserts (5,1) and (5,2).
    db::Query query(db, QStringLiteral("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) "
                                       "SELECT :Chave, UNNEST(:Numeros::numeric[])"));
    query.setParam(QStringLiteral("Chave"), chave);
    query.setParam(QStringLiteral("Numeros"), ListaNumerica(numeros));
    query.exec();
}

void InsereClausulaIn(db::Database &db, int chave, const QVariant &valor)
{
    QString coluna;
    db::Value dados;
    // A null QVariant counts as an unknown type and is rejected. Small integers, float and double
    // go to NUMERO, dates to DATA and text to CARACTER. Any other type, such as LongLong, throws.
    switch (valor.isNull() ? QMetaType::UnknownType : valor.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
        // coluna also closes the column list, so each case carries its own " )".
        coluna = QStringLiteral("NUMERO ) ");
        dados = valor.toDouble();
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        coluna = QStringLiteral("DATA )");
        // A QDate becomes a QDateTime at midnight before it is bound.
        dados = db::Value(valor.toDateTime());
        break;
    case QMetaType::QString:
    case QMetaType::QChar:
        coluna = QStringLiteral("CARACTER ) ");
        dados = valor.toString();
        break;
    default:
        throw Error(QCoreApplication::translate("DatabaseRoutines", "Tipo de dado inválido!"));
    }
    db::Query query(db, QStringLiteral("INSERT INTO ORVEX.CLAUSULA_IN ( CHAVE , ") + coluna
                            + QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
    query.setParam(QStringLiteral("CHAVE"), chave);
    query.setParam(QStringLiteral("DADOS"), dados);
    query.exec();
}

} // namespace rot
