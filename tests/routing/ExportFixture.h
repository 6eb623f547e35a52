#pragma once

#include "fixtures/Application.h"
#include "fixtures/ScriptedDialogs.h"
#include "fixtures/TestDatabase.h"
#include "platform/ui/Progress.h"
#include "routing/ExportWriter.h"
#include "screen/OrderRows.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>

namespace rot::test {

// What the writers report to the progress panel, in order.
class RecordingProgress : public ui::Progress {
public:
    void showProgress(int maximum, const QString &label) override
    {
        this->maximum = maximum;
        labels << label;
        shown = true;
    }
    void setPosition(int position) override { positions.push_back(position); }
    void setLabel(const QString &label) override { labels << label; }
    void hideProgress() override { shown = false; }

    int maximum = -1;
    QStringList labels;
    std::vector<int> positions;
    bool shown = false;
};

// A fresh database with the order-list defaults (company 1, client 1, product 1,
// representative 1), the server clock pinned at 14/12/2026 15:30:05, and an
// export folder that does not exist yet.
class ExportTest : public testing::Test {
protected:
    ExportTest() : rows(db)
    {
        setServerTime(QStringLiteral("2026-12-14 15:30:05"));
        folder = dir.filePath(QStringLiteral("remessa"));
    }

    void setServerTime(const QString &moment)
    {
        db.exec(QStringLiteral("call orvex.fixa_sysdate('%1')").arg(moment));
    }

    ExportContext context(double company = 1) { return {db.database(), progress, dialogs, folder, company}; }

    // Puts orders under a key of the session's key list, as the export run does.
    void keyList(int key, std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            db.exec(QStringLiteral("insert into orvex.clausula_in (chave, numero) values (%1, %2)").arg(key).arg(n));
    }

    QString inFolder(const QString &name) const { return printedPath(folder, name); }

    QByteArray bytesOf(const QString &name) const
    {
        QFile file(inFolder(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }

    QStringList files() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir dir;
    TestDatabase db;
    OrderRows rows;
    ScriptedDialogs dialogs;
    RecordingProgress progress;
    QString folder;
};

// Fixed-width field as the files hold it: text then blanks up to width.
inline QByteArray padded(const QByteArray &text, int width)
{
    return text + QByteArray(width - int(text.size()), ' ');
}

} // namespace rot::test
