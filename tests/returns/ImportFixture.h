#pragma once

#include "fixtures/Application.h"
#include "fixtures/ScriptedDialogs.h"
#include "fixtures/TestDatabase.h"
#include "platform/ui/Progress.h"
#include "returns/ReturnRows.h"
#include "returns/RouteFileImporter.h"
#include "routing/RoutingSystems.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace rot::test {

// Records what an import reports and lets a test act at those moments of the
// writing; the reading of the file before it only leaves its labels and how far it got.
class HookedProgress : public ui::Progress {
public:
    std::function<void()> onShow;                  // the register row exists
    std::function<void(const QString &)> onLabel;  // a load was written
    std::function<void(int)> onPosition;           // stops done
    int maximum = -1;
    QStringList labels;
    QStringList shown; // the label of every showing, in order
    int readTo = -1;   // how far the reading got, in percent
    bool hidden = false;

    void showProgress(int max, const QString &label) override
    {
        shown << label;
        hidden = false;
        m_reading = label.startsWith(QLatin1String("Lendo arquivo "));
        if (m_reading)
            return;
        maximum = max;
        if (onShow)
            onShow();
    }
    void setPosition(int position) override
    {
        if (m_reading)
            readTo = position;
        else if (onPosition)
            onPosition(position);
    }
    void setLabel(const QString &label) override
    {
        labels << label;
        if (onLabel)
            onLabel(label);
    }
    void hideProgress() override { hidden = true; }

private:
    bool m_reading = false;
};

inline QByteArray sampleFile(const QString &name)
{
    QFile file(QStringLiteral(ROT_RETURN_SAMPLES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing sample " + name.toStdString());
    return file.readAll();
}

// A fresh database with the return rows, a scripted dialog service and a folder
// for the files to import.
class ImportFixture : public testing::Test, protected WithApplication {
protected:
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir(folder.path()).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    QString sample(const QString &name) { return writeFile(name, sampleFile(name)); }

    returns::ImportResult import(returns::Roteirizador roteirizador, const QString &path, double empresa = 1)
    {
        returns::RouteFileImporter importer(db.database(), dialogs, progress);
        importer.setIdTipoDespesaPedagio(idTipoDespesaPedagio);
        importer.setDryRun(dryRun);
        if (stopsPerPart > 0)
            importer.setStopsPerPart(stopsPerPart);
        const returns::ImportResult result = importer.processaRetorno(*routing::returnParser(roteirizador), path, empresa);
        inconsistencias = importer.inconsistencias();
        return result;
    }

    // Rows the import writes, summed over every table it writes.
    int writtenRows()
    {
        int total = 0;
        for (const char *table : kImportTables)
            total += rows.count(QLatin1String(table));
        return total + rows.count("orvex_ven.pedido", "sequencial_romaneio is not null");
    }

    // "pedido:load position:order" of the tied orders, loads numbered 1.. in creation order.
    QString tiedOrders()
    {
        return db.scalar(
            "select string_agg(p.sequencial_pedido || '@' || r.n || ':' || coalesce(p.ordem_carregamento::text, '-'),"
            " ',' order by r.n, p.ordem_carregamento, p.sequencial_pedido)"
            " from orvex_ven.pedido p join (select sequencial_romaneio, row_number() over (order by sequencial_romaneio) n"
            " from orvex_ven.romaneio) r on r.sequencial_romaneio = p.sequencial_romaneio");
    }

    QString inconsistencyTexts() const
    {
        QStringList texts;
        for (const returns::Inconsistencia &i : inconsistencias)
            texts << QStringLiteral("%1|%2|%3").arg(i.pedido).arg(i.placa, i.descricao);
        return texts.join(QLatin1Char('\n'));
    }

    TestDatabase db;
    ReturnRows rows{db};
    ScriptedDialogs dialogs;
    HookedProgress progress;
    QTemporaryDir folder;
    double idTipoDespesaPedagio = 0;
    bool dryRun = false;
    int stopsPerPart = 0; // 0: the importer's own
    returns::Inconsistencias inconsistencias;
};

inline const QString kSucesso = QStringLiteral("Arquivo importado com sucesso!");
inline const QString kInconsistente =
    QStringLiteral("Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique.");
inline const QString kFalha = QStringLiteral("Não foi possível importar o arquivo. Ocorreu o seguinte erro: ");

} // namespace rot::test
