/*
 * Holds the outcome of one export file. begin clears the error and the path before a write,
 * setWritten records the path a writer produced, and fail records the error, drops the path and
 * shows the message to the user.
 */
#include "export/ExportWriter.h"

#include "platform/ui/DialogService.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace rot {

ExportWriter::ExportWriter(const ExportContext &context)
    : m_context(context)
{
}

ExportWriter::~ExportWriter() = default;

QString ExportWriter::fileName() const
{
    return m_filePath.isEmpty() ? QString() : QFileInfo(m_filePath).fileName();
}

void ExportWriter::begin()
{
    m_error.clear();
    m_filePath.clear();
}

void ExportWriter::setWritten(const QString &path)
{
    m_filePath = path;
}

// Always returns false, so a writer can end with return fail(...); fileName() is empty afterwards.
bool ExportWriter::fail(const QString &subject, const QString &message)
{
    m_error = message;
    m_filePath.clear();
    m_context.dialogs.message(ui::MessageKind::Error,
                              QCoreApplication::translate("ExportWriter",
                                                          "Não foi possível gerar o arquivo de remessa para %1! \r"
                                                          "Ocorreu o seguinte erro: %2")
                                  .arg(subject, message));
    return false;
}

} // namespace rot
