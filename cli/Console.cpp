/*
 * Writes text one line per call to standard output or standard error, with carriage returns
 * normalised first. ConsoleDialogs serves the dialog service without a screen. Its messages and
 * questions go to standard error, and error messages are counted so a command can tell that the
 * run did not finish. Every question is answered Yes, and any file choice throws.
 */
#include "Console.h"

#include "platform/base/Error.h"

#include <QCoreApplication>
#include <cstdio>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace rot::cli {

namespace {
void printLine(FILE *stream, const QString &text)
{
    // Messages may hold "\r" line breaks meant for a message box.
    QString line = text;
    // "\r\n" is replaced first so a Windows break becomes one newline, not two: "a\r\nb\rc"
    // becomes "a\nb\nc".
    line.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
#ifdef Q_OS_WIN
    // A console shows the text as it is, whatever its code page; a file or a pipe gets UTF-8.
    HANDLE handle = GetStdHandle(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    // GetConsoleMode succeeds only on a real console. The newline is appended to the text because
    // WriteConsoleW is given the whole line, and the return skips the fputc and fflush below.
    if (GetConsoleMode(handle, &mode)) {
        line += QLatin1Char('\n');
        DWORD written = 0;
        WriteConsoleW(handle, reinterpret_cast<const wchar_t *>(line.utf16()), DWORD(line.size()), &written, nullptr);
        return;
    }
    std::fputs(line.toUtf8().constData(), stream);
#else
    std::fputs(line.toLocal8Bit().constData(), stream);
#endif
    std::fputc('\n', stream);
    std::fflush(stream);
}
} // namespace

void ConsoleDialogs::message(ui::MessageKind kind, const QString &text, const QString &)
{
    // Only Error messages are counted; warnings and information are printed but leave the count
    // alone.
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
    // Throwing Error stops the command instead of going on without the file the code asked for.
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
        printOutput(line);
}

void printOutput(const QString &line)
{
    printLine(stdout, line);
}

void printError(const QString &text)
{
    printLine(stderr, text);
}

} // namespace rot::cli
