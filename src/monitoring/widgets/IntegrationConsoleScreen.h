#pragma once

#include "host/widgets/BaseForm.h"
#include "monitoring/console/ApiAccounts.h"
#include "monitoring/console/LogBook.h"
#include "monitoring/console/LogRetry.h"
#include "platform/net/HttpClient.h"

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace rot::db {
class Database;
}
namespace rot::ui {
class DataGrid;
}

namespace rot {

namespace monitoring {
class MemoryTable;
}

// "Console de Integração": the platforms' accounts and resources, the log of
// their calls with what needs attention, retried or closed by hand, and the
// SEFAZ consultations the check could not make. The work is done by the
// console's classes; the screen gathers the choices and shows the outcome.
class IntegrationConsoleScreen : public TF_Single_Form5 {
    Q_OBJECT
public:
    IntegrationConsoleScreen(db::Database &db, double codigoEmpresa, QWidget *parent = nullptr);
    ~IntegrationConsoleScreen() override;

    // How the screens open it: modally, on the rows that need attention when asked.
    static void open(QWidget *owner, db::Database &db, double codigoEmpresa, bool pendingOnly = false);

    // The log page.
    void search();
    void showEntry();
    // "Reenviar" on the ticked rows (the focused one when none is ticked), with
    // the monitoring screen's coloured lines.
    void retry();
    // "Marcar como resolvido" on the ticked rows (or the focused one).
    void resolve(const QString &reason);
    void copy();
    void exportRows();

    // The APIs page.
    void loadApis();
    void loadResources();
    void saveApi(const monitoring::ApiAccount &api, const std::optional<QString> &newPassword);
    void saveResource(const monitoring::ApiResource &resource);
    void testConnection();

    // The SEFAZ page.
    void loadNotConsulted();
    void consultAgain();

    QTabWidget *pages() const { return m_tabs; }
    ui::DataGrid *logGrid() const { return m_logGrid; }
    ui::DataGrid *apiGrid() const { return m_apiGrid; }
    ui::DataGrid *resourceGrid() const { return m_resourceGrid; }
    ui::DataGrid *sefazGrid() const { return m_sefazGrid; }
    QPlainTextEdit *requestText() const { return m_requestText; }
    QPlainTextEdit *answerText() const { return m_answerText; }
    QPlainTextEdit *sefazLines() const { return m_sefazLines; }
    QComboBox *apiFilter() const { return m_apiFilter; }
    QCheckBox *pendingOnly() const { return m_pendingOnly; }
    QLineEdit *textFilter() const { return m_textFilter; }
    QToolButton *retryButton() const { return m_retryButton; }
    QToolButton *resolveButton() const { return m_resolveButton; }

private:
    QWidget *buildLogPage();
    QWidget *buildApiPage();
    QWidget *buildSefazPage();
    void addApi();
    void changeApi();
    void removeApi();
    void addResource();
    void changeResource();
    void removeResource();
    void editApi(const monitoring::ApiAccount &api);
    void editResource(const monitoring::ApiResource &resource);
    void askReasonAndResolve();
    // The ticked rows of a grid, else its focused row; as values of its first field.
    std::vector<double> chosen(const ui::DataGrid &grid) const;
    std::optional<monitoring::ApiAccount> focusedApi() const;
    std::optional<monitoring::ApiResource> focusedResource() const;
    void fillResourceFilter();

    db::Database &m_db;
    double m_codigoEmpresa;
    net::HttpClient m_http;
    std::vector<monitoring::LogEntry> m_entries;
    std::vector<monitoring::ApiAccount> m_apis;
    std::vector<monitoring::ApiResource> m_resources;

    QTabWidget *m_tabs;
    QComboBox *m_apiFilter = nullptr;
    QComboBox *m_resourceFilter = nullptr;
    QCheckBox *m_byPeriod = nullptr;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QComboBox *m_situationFilter = nullptr;
    QCheckBox *m_pendingOnly = nullptr;
    QLineEdit *m_textFilter = nullptr;
    QToolButton *m_retryButton = nullptr;
    QToolButton *m_resolveButton = nullptr;
    ui::DataGrid *m_logGrid = nullptr;
    QPlainTextEdit *m_requestText = nullptr;
    QPlainTextEdit *m_answerText = nullptr;
    ui::DataGrid *m_apiGrid = nullptr;
    ui::DataGrid *m_resourceGrid = nullptr;
    ui::DataGrid *m_sefazGrid = nullptr;
    QPlainTextEdit *m_sefazLines = nullptr;
    monitoring::MemoryTable *m_log;
    monitoring::MemoryTable *m_apiTable;
    monitoring::MemoryTable *m_resourceTable;
    monitoring::MemoryTable *m_sefazTable;
};

} // namespace rot
