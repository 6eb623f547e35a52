/*
 * Draws many sequence values in one round trip and writes number lists as array literals, so a
 * whole batch can be bound to one numeric[] parameter. Both raise the set-based work over many
 * rows.
 */
#include "host/BatchRoutines.h"

#include "platform/base/Error.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QStringList>

namespace rot {

QList<double> ProximosSequenciais(db::Database &db, const QString &sequence, int quantidade)
{
    QList<double> valores;
    // A zero or negative count returns an empty list without touching the database.
    if (quantidade < 1)
        return valores;
    const QString name = sequence.trimmed();
    try {
        // generate_series yields one row per wanted value, and ORDER BY 1 returns them ascending.
        db::Query query(db, QStringLiteral("SELECT nextval(:sequencia::regclass) FROM generate_series(1, :quantidade::int)"
                                           " ORDER BY 1"));
        query.setParam(QStringLiteral("sequencia"), name);
        query.setParam(QStringLiteral("quantidade"), quantidade);
        query.open();
        valores.reserve(query.recordCount());
        for (int row = 0; row < query.recordCount(); ++row)
            valores << query.value(row, 0).toDouble();
    } catch (const std::exception &) {
        // Any failure, a lost connection included, is reported as a missing sequence.
        throw Error(QCoreApplication::translate("DatabaseRoutines", "Sequence %1 não existe!").arg(name));
    }
    return valores;
}

QString ListaNumerica(const QList<double> &numeros)
{
    QStringList textos;
    textos.reserve(numeros.size());
    for (double numero : numeros)
        textos << QString::number(numero, 'g', 17);
    return QLatin1Char('{') + textos.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace rot
