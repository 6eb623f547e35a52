#pragma once

#include "platform/db/Value.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace rot::db {
class Database;
}

namespace rot {

// Small reads every screen shares; each runs one statement on a query of its own.

QString NomeEmpresa(db::Database &db, double codigoEmpresa);
QString UsuarioBanco(db::Database &db);
int CodigoUsuarioBanco(db::Database &db);
int EmpresaAtual(db::Database &db);
QDateTime DataHoraServidor(db::Database &db);

// Table and column names are spliced into the statement, so only plain
// identifiers (optionally schema-qualified) are accepted.
db::Value BuscaValor(db::Database &db, const QString &tabela, const QString &campoRetorno,
                     const QString &campoChave, const db::Value &valorChave, const QString &condicao = {});
db::Value LeConfiguracao(db::Database &db, const QString &campo);

// Any failure is reported as "Sequence <name> não existe!".
double ProximoSequencial(db::Database &db, const QString &sequence);

// The session's key list (ORVEX.CLAUSULA_IN).
void LimpaClausulaIn(db::Database &db, int chave);
// Numbers go to NUMERO, dates to DATA, text to CARACTER; any other type fails
// with "Tipo de dado inválido!" before anything is written.
void InsereClausulaIn(db::Database &db, int chave, const QVariant &valor);
// Many numbers under one key in one statement, as many calls of the above would add them.
void InsereClausulaIn(db::Database &db, int chave, const QList<double> &numeros);

// Throws unless the text is a plain, optionally schema-qualified, identifier.
QString requireIdentifier(const QString &name);

} // namespace rot
