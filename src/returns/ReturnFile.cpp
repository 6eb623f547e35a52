#include "returns/ReturnFile.h"

#include "platform/base/Error.h"
#include "platform/base/Settings.h"
#include "platform/text/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>

namespace rot::returns {

namespace {

constexpr qint64 kChunk = 64 * 1024;

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// [+-]?(digits(sep digits*)?|sep digits)([eE][+-]?digits)?, the whole text.
bool isDecimal(QStringView text, QChar separator)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < n && isDigit(text[i]))
            ++i;
        return i - from;
    };
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    const qsizetype whole = digits();
    qsizetype fraction = 0;
    if (i < n && text[i] == separator) {
        ++i;
        fraction = digits();
    }
    if (whole == 0 && fraction == 0)
        return false;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == n;
}

} // namespace

[[noreturn]] void failLine(int linha, const QString &text)
{
    throw Error(ReturnFileReader::tr("Linha %1: %2").arg(linha).arg(text));
}

QStringView columns(QStringView line, int from, int count)
{
    return line.mid(from - 1, count).trimmed();
}

int returnFileLimitMb()
{
    bool ok = false;
    const int limit = Settings::value(QStringLiteral("RETURN_FILE_LIMIT_MB")).toInt(&ok);
    return ok && limit > 0 ? limit : 64;
}

ReturnFileReader::ReturnFileReader(const QString &caminho, int limitMb)
    : m_file(caminho), m_limit(qint64(limitMb) * 1024 * 1024), m_limitMb(limitMb)
{
    // Looked at before opening: opening a named pipe waits for a writer, and a
    // device never ends.
    const QFileInfo info(caminho);
    if (info.exists() && !info.isFile())
        throw ReturnFileRefused(tr("O arquivo %1 não é um arquivo comum.").arg(caminho));
    m_size = info.size();
    if (m_size > m_limit)
        overLimit();
    if (!m_file.open(QIODevice::ReadOnly))
        throw Error(tr("Não foi possível abrir o arquivo \"%1\": %2")
                        .arg(QDir::toNativeSeparators(caminho), m_file.errorString()));
    if (m_size == 0)
        throw ReturnFileRefused(tr("O arquivo de retorno está vazio."));
    m_bytes.reserve(m_size);
}

void ReturnFileReader::overLimit() const
{
    throw ReturnFileRefused(tr("O arquivo %1 é maior que o limite de %2 MB.").arg(m_file.fileName()).arg(m_limitMb));
}

bool ReturnFileReader::fill()
{
    const QByteArray chunk = m_file.read(kChunk);
    if (m_file.error() != QFileDevice::NoError)
        throw Error(tr("Não foi possível ler o arquivo \"%1\": %2").arg(m_file.fileName(), m_file.errorString()));
    if (chunk.isEmpty())
        return false;
    // A file that grows while it is read stops at the same limit.
    if (m_bytes.size() + chunk.size() > m_limit)
        overLimit();
    m_bytes.append(chunk);
    return true;
}

void ReturnFileReader::readAll(const std::function<void(int percent)> &onPercent)
{
    int percent = -1;
    while (fill()) {
        const int now = m_size > 0 ? int(std::min<qint64>(m_bytes.size() * 100 / m_size, 100)) : 100;
        if (onPercent && now != percent)
            onPercent(percent = now);
    }
    if (onPercent && percent != 100)
        onPercent(100);
}

bool ReturnFileReader::readLine(QString &line)
{
    // Read through a const view: the register shares these bytes, and a write
    // access would copy the whole file.
    const QByteArray &bytes = m_bytes;
    qsizetype end = m_next;
    for (;;) {
        while (end < m_bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        // A CR that ends the bytes read so far may be the first half of a CR LF.
        const bool crAtEnd = end + 1 == m_bytes.size() && bytes[end] == '\r';
        const bool complete = end < m_bytes.size() && !crAtEnd;
        if (complete || !fill())
            break;
    }
    if (end == m_next && end >= m_bytes.size())
        return false;
    line = Windows1252::decode(QByteArrayView(bytes).sliced(m_next, end - m_next));
    if (end < m_bytes.size() && bytes[end] == '\r' && end + 1 < m_bytes.size() && bytes[end + 1] == '\n')
        ++end;
    m_next = std::min(end + 1, m_bytes.size());
    return true;
}

int ReturnFileReader::percentRead() const
{
    return m_size > 0 ? int(qint64(m_next) * 100 / m_size) : 100;
}

double parseDecimal(QStringView text, QChar separator, int linha)
{
    // Checked first, the text is ASCII: read as C text with '.' in place of the separator.
    double value = 0;
    bool ok = isDecimal(text, separator);
    if (ok) {
        std::string c(size_t(text.size()), '.');
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i] != separator)
                c[size_t(i)] = char(text[i].unicode());
        const char *first = c.data() + (c.front() == '+' ? 1 : 0);
        const auto [last, error] = std::from_chars(first, c.data() + c.size(), value);
        ok = error == std::errc() && last == c.data() + c.size();
    }
    if (!ok)
        failLine(linha, ReturnFileReader::tr("'%1' não é um número válido.").arg(text));
    return value;
}

// Read by hand, like the numbers: an import may run on a thread of its own, and on Windows
// (MinGW) a regular expression's per-thread stack can be freed twice as such a thread ends.
QDate parseYearMonthDay(QStringView text, int linha)
{
    const QList<QStringView> parts = text.split(u'-');
    QDate date;
    if (parts.size() == 3) {
        int fields[3] = {};
        bool ok = true;
        for (int i = 0; i < 3 && ok; ++i) {
            const QStringView part = parts[i].trimmed();
            ok = !part.isEmpty() && std::all_of(part.begin(), part.end(), isDigit);
            if (ok)
                fields[i] = part.toInt(&ok);
        }
        if (ok)
            date = QDate(fields[0], fields[1], fields[2]);
    }
    if (!date.isValid())
        failLine(linha, ReturnFileReader::tr("'%1' não é uma data válida.").arg(text));
    return date;
}

ReturnStream::ReturnStream(ReturnFileReader &reader, ReturnParser &parser, int stopsPerPart)
    : m_reader(reader), m_parser(parser), m_stopsPerPart(stopsPerPart)
{
}

void ReturnStream::restart()
{
    m_reader.rewind();
    m_parser.restart();
    m_linha = 0;
    m_done = false;
}

QList<double> ReturnStream::orders()
{
    restart();
    QList<double> pedidos;
    std::vector<Rota> parte;
    while (nextPart(parte)) {
        for (const Rota &rota : parte)
            for (const Parada &parada : rota.paradas)
                pedidos << parada.pedido;
    }
    restart();
    return pedidos;
}

bool ReturnStream::nextPart(std::vector<Rota> &rotas)
{
    rotas.clear();
    std::vector<Rota> &lidas = m_parser.retorno.rotas;
    QString line;
    int lines = 0;
    while (!m_done) {
        if (!m_reader.readLine(line)) {
            m_done = true;
            break;
        }
        m_parser.line(line, ++m_linha);
        // The route being read stays with the parser: its next line may be one more of its stops.
        if (++lines >= m_stopsPerPart && lidas.size() > 1)
            break;
    }
    const auto end = m_done ? lidas.end() : lidas.end() - 1;
    std::move(lidas.begin(), end, std::back_inserter(rotas));
    lidas.erase(lidas.begin(), end);
    return !rotas.empty();
}

} // namespace rot::returns
