/*
 * Writes the order and client .xls sheets from static column tables. Each column pairs a header, a
 * width and a member pointer whose type chooses text, number or date cells. writeSheet checks the
 * export folder, takes a free time-stamped name, writes the header and one row per record, saves,
 * and reports through the written or failed callbacks. The two write methods call begin first and
 * route those callbacks to setWritten and setError.
 */
#include "routing/visilog/VisilogSheetWriters.h"

#include "platform/base/AtomicSave.h"
#include "platform/base/Error.h"
#include "platform/sheet/SheetWriter.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Progress.h"
#include "routing/RoutingFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <variant>

namespace rot {

namespace {

// The variant's alternative is fixed by the member pointer's type in the table, which makes each
// column text, number or date.
template <typename Record>
struct SheetColumn {
    const char *header;
    double width;
    std::variant<QString Record::*, double Record::*, QDate Record::*> field;
};

// A date column with an invalid date leaves its cell blank; a valid one is written as that day at
// midnight.
template <typename Record>
void writeCell(SheetWriter &sheet, int row, int column, const Record &record, const SheetColumn<Record> &c)
{
    if (const auto *text = std::get_if<QString Record::*>(&c.field))
        sheet.writeText(row, column, record.**text);
    else if (const auto *number = std::get_if<double Record::*>(&c.field))
        sheet.writeNumber(row, column, record.**number);
    else if (const QDate &date = record.*std::get<QDate Record::*>(c.field); date.isValid())
        sheet.writeDate(row, column, QDateTime(date, QTime(0, 0)));
}

// One workbook of one worksheet: the header row, then a row per record.
template <typename Record>
bool writeSheet(const ExportContext &context, const QString &prefix, const QString &sheetName,
                const std::vector<SheetColumn<Record>> &columns, const std::vector<Record> &records,
                const std::function<void(const QString &)> &written, const std::function<void(const QString &)> &failed)
{
    // Without an export folder nothing is shown, no file is created and the failure goes through
    // the callback.
    if (!requireExportFolder(context)) {
        failed(QCoreApplication::translate("VisilogSheetWriters", "Pasta de exportação não configurada."));
        return false;
    }
    context.progress.showProgress(int(records.size()), QStringLiteral("..."));
    // A sheet of the same second, this workstation's or another's, is never replaced: the next free name is taken.
    const FreeFileName name{timeStampedStem(context, prefix), QStringLiteral(".xls")};
    const QString path = name.firstFree();
    context.progress.setLabel(
        QCoreApplication::translate("VisilogSheetWriters", "Gerando Arquivo %1...").arg(QFileInfo(path).fileName()));
    try {
        // The writer also receives the free name and the context's files.
        const std::unique_ptr<SheetWriter> sheet = createXlsWriter(path, name, context.files);
        sheet->addSheet(sheetName);
        for (size_t i = 0; i < records.size(); ++i) {
            context.progress.setPosition(int(i));
            // The widths and header row are written with the first record, so an empty list saves
            // a workbook whose sheet has no header.
            if (i == 0) {
                for (size_t c = 0; c < columns.size(); ++c) {
                    sheet->setColumnWidth(int(c), columns[c].width);
                    sheet->writeText(0, int(c), QLatin1String(columns[c].header));
                }
            }
            for (size_t c = 0; c < columns.size(); ++c)
                writeCell(*sheet, int(i) + 1, int(c), records[i], columns[c]);
        }
        // Saving is inside the try, so a save Error is reported like a write Error.
        sheet->save();
    } catch (const Error &e) {
        // The callback receives the error's own message, while the dialog shows only the path.
        failed(e.message());
        context.dialogs.message(ui::MessageKind::Warning,
                                QCoreApplication::translate("VisilogSheetWriters", "Erro ao Salvar o arquivo no caminho %1")
                                    .arg(path));
        return false;
    }
    // Reached only after a successful save, so a reported path always names a saved file.
    written(path);
    return true;
}

} // namespace

bool VisilogOrderSheetWriter::write(const std::vector<TPedidoRastreador> &orders)
{
    using R = TPedidoRastreador;
    // Built once per process; the table order is the column order of the file.
    static const std::vector<SheetColumn<R>> columns = {
        {"Documento", 12, &R::Documento},
        {"CNPJ Cliente", 15, &R::CNPJCliente},
        {"Nome", 7, &R::Nome},
        {"Dt. Registro", 15, &R::DTRegistro},
        {"Dt Prevista de Operacao", 26, &R::DTPrevistaOperacao},
        {"Peso", 7, &R::Peso},
        {"Volume", 9, &R::Volume},
        {"Valor", 8, &R::Valor},
        {"Tempo Servico", 16, &R::TempoServico},
        {"Inicio Janela", 16, &R::InicioJanela},
        {"Fim Janela", 13, &R::FimJanela},
        {"Endereco", 11, &R::Endereco},
        {"Numero", 9, &R::Numero},
        {"Bairro", 9, &R::Bairro},
        {"Cidade", 9, &R::Cidade},
        {"Estado (UF)", 14, &R::EstadoUF},
        {"CEP", 6, &R::CEP},
        {"Complemento", 14, &R::Complemento},
        {"Referencia", 13, &R::Referencia},
        {"Longitude", 12, &R::Longitude},
        {"Latitude", 11, &R::Latitude},
        {"Obs.", 7, &R::Obs},
        {"Tipo Trans (D,I)", 19, &R::TipoTrans},
        {"Tipo Operacao", 16, &R::TipoOperacao},
    };
    // begin precedes writeSheet, whose callbacks then record the path or the error on this writer.
    begin();
    return writeSheet<R>(context(), QStringLiteral("PED"), QStringLiteral("Pedidos_xls"), columns, orders,
                         [this](const QString &path) { setWritten(path); },
                         [this](const QString &error) { setError(error); });
}

bool VisilogClientSheetWriter::write(const std::vector<TClienteRastreador> &clients)
{
    using R = TClienteRastreador;
    // The client sheet has its own column order, different from the order sheet's.
    static const std::vector<SheetColumn<R>> columns = {
        {"ID_Entrada", 13, &R::IDEntrada},
        {"CNPJ", 7, &R::CNPJ},
        {"Nome", 7, &R::Nome},
        {"Endereco", 11, &R::Endereco},
        {"Numero", 9, &R::Numero},
        {"Referencia", 13, &R::Referencia},
        {"Bairro", 9, &R::Bairro},
        {"Cidade", 9, &R::Cidade},
        {"Estado (UF)", 14, &R::EstadoUF},
        {"CEP", 6, &R::CEP},
        {"Interface", 12, &R::Interfac},
        {"Complemento", 14, &R::Complemento},
        {"Latitude", 11, &R::Latitude},
        {"Longitude", 12, &R::Longitude},
        {"Tipo Transp (D,I)", 20, &R::TipoTransp},
        {"Dt. Registro", 15, &R::DTRegistro},
        {"Inicio Janela", 16, &R::InicioJanela},
        {"Fim Janela", 13, &R::FimJanela},
        {"Tempo Servico", 16, &R::TempoServico},
        {"Cod. Setor", 13, &R::CodSetor},
        {"Descr. Setor", 15, &R::DescSetor},
        {"Cod. SubSetor", 16, &R::CodSubSetor},
        {"Descr. SubSetor", 18, &R::DescSubSetor},
        {"Cod Regiao", 13, &R::CodRegiao},
        {"Descr. Regiao", 16, &R::DescRegiao},
        {"Obs.", 7, &R::Obs},
        {"Endere. Transp", 17, &R::EndereTransp},
        {"Num. Transp", 14, &R::NumTransp},
        {"CEP Transp", 13, &R::CepTransp},
        {"Bairro Transp", 16, &R::BairroTransp},
        {"Cidade Transp", 16, &R::CidadeTransp},
        {"Estado (UF) Transp", 21, &R::EstadoUFTransp},
        {"Complemento Transp", 21, &R::ComplemTransp},
        {"Nome Transp", 14, &R::NomeTransp},
        {"Latitude Transp", 18, &R::LatitudeTransp},
        {"Longitude Transp", 19, &R::LongitudeTransp},
    };
    begin();
    return writeSheet<R>(context(), QStringLiteral("CLI"), QStringLiteral("Clientes_xls"), columns, clients,
                         [this](const QString &path) { setWritten(path); },
                         [this](const QString &error) { setError(error); });
}

} // namespace rot
