#pragma once

#include "platform/base/Error.h"
#include "returns/RouteReturn.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QString>
#include <functional>
#include <QCoreApplication>

namespace rot::returns {

// The largest return file read, in megabytes: the setting RETURN_FILE_LIMIT_MB, 64 by default.
int returnFileLimitMb();

// A file the import will not read (not a regular file, over the limit, empty);
// its text is the whole message.
class ReturnFileRefused : public Error {
public:
    using Error::Error;
};

// A return file read a line at a time in the ANSI code page; a line ends at
// CR LF, LF or CR, and a break at the very end opens no further line. What is
// not a regular file, is over the limit or is empty is refused before a byte
// is read; a file that cannot be opened or read throws rot::Error. The bytes read are kept: the register stores them.
class ReturnFileReader {
    Q_DECLARE_TR_FUNCTIONS(rot::returns::ReturnFileReader)

public:
    ReturnFileReader(const QString &caminho, int limitMb = returnFileLimitMb());

    // Every byte of the file at once (the register keeps them); onPercent hears
    // how far the reading is whenever that changes.
    void readAll(const std::function<void(int percent)> &onPercent = {});
    // The next line into line; false at the end of the file.
    bool readLine(QString &line);
    // Back to the first line, the bytes read so far kept.
    void rewind() { m_next = 0; }
    // How far the lines are read, 0 to 100.
    int percentRead() const;
    const QByteArray &bytes() const { return m_bytes; }

private:
    bool fill();
    [[noreturn]] void overLimit() const;

    QFile m_file;
    qint64 m_size = 0;
    qint64 m_limit = 0;
    int m_limitMb = 0;
    QByteArray m_bytes;
    qsizetype m_next = 0; // where the next line starts in m_bytes
};

// A decimal number with the given separator (sign, digits, separator,
// exponent), as the import reads them; anything else fails with a message
// naming the line.
double parseDecimal(QStringView text, QChar separator, int linha);
// Year, month and day as three integers separated by '-', a real date.
QDate parseYearMonthDay(QStringView text, int linha);

// The first line of a file is not a route header: the import is refused with
// the message as the second line of its own, then cancelled.
class HeaderRefused : public Error {
public:
    using Error::Error;
};

// A line that cannot be read: "Linha N: text".
[[noreturn]] void failLine(int linha, const QString &text);
// Copy(line, from, count) of a 1-based position, trimmed.
QStringView columns(QStringView line, int from, int count);

// A return file's format: one line at a time into the routes read so far. Each
// routing system that returns a file has its own, beside its writers.
class ReturnParser {
public:
    virtual ~ReturnParser() = default;
    virtual void line(QStringView text, int linha) = 0;
    // Ready for the file's first line again.
    virtual void restart() { retorno.rotas.clear(); }
    RetornoRotas retorno;
};

// The routes of a return file a part at a time, read as they are asked for:
// whole routes, about stopsPerPart stops a part (a route is never split), the
// last route with the last part. An import thus holds one part of the file's
// routes, however long the file.
class ReturnStream {
public:
    ReturnStream(ReturnFileReader &reader, ReturnParser &parser, int stopsPerPart);

    Roteirizador roteirizador() const { return m_parser.retorno.roteirizador; }
    // Back to the first line (a run done again).
    void restart();
    // The next part's routes into rotas (emptied first); false when the file is done.
    bool nextPart(std::vector<Rota> &rotas);
    // Every order the file routes, the whole file read once (a line that cannot
    // be read stops it here), then back to the first line.
    QList<double> orders();
    int percentRead() const { return m_reader.percentRead(); }

private:
    ReturnFileReader &m_reader;
    ReturnParser &m_parser;
    int m_stopsPerPart;
    int m_linha = 0;
    bool m_done = false;
};

} // namespace rot::returns
