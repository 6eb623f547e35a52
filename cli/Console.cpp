#include "Console.h"

#include "platform/base/Error.h"

#include <QCoreApplication>
#include <cstdio>

namespace rot::cli {

namespace {
void printLine(FILE *stream, const QString &text)
{
    // Messages may hold "\r" line breaks meant for a message box.
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fputs(line.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}
} // namespace

void ConsoleDialogs::message(ui::MessageKind kind, const QString &text, const QString &)
{
    if (kind == ui::MessageKind::Error)
        ++m_errors;
    printLine(stderr, text);
}

bool ConsoleDialogs::confirm(const QString &text, const QString &, ui::QuestionIcon)
{
    printLine(stderr, text);
    return true;
}

QString ConsoleDialogs::saveFileName(const ui::FileDialogRequest &request)
{
    throw Error(QCoreApplication::translate("ConsoleDialogs", "Não é possível escolher um arquivo sem tela: %1")
                    .arg(request.title));
}

QString ConsoleDialogs::openFileName(const ui::FileDialogRequest &request)
{
    return saveFileName(request);
}

void printLines(const QStringList &lines)
{
    for (const QString &line : lines)
        printLine(stdout, line);
}

void printError(const QString &text)
{
    printLine(stderr, text);
}

} // namespace rot::cli
