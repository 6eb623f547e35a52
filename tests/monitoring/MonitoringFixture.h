/*
 * Shared setup for the monitoring tests. It writes the company's integration parameters, its API
 * account and one resource row per endpoint into the test database, with every endpoint pointing
 * at the sandbox server. Each test then gets a MonitoringCommands bound to that database, one HTTP
 * client and a RecordingLog. A test scripts the sandbox's answers, runs a command, and compares
 * the recorded log lines with the rows that logRows reads back. SetUp replaces the clock and the
 * regional settings, so timestamps and formatting do not depend on the machine running the tests.
 */
#pragma once

#include "fixtures/Application.h"
#include "fixtures/SandboxServer.h"
#include "fixtures/TestDatabase.h"
#include "monitoring/MonitoringCommands.h"
#include "platform/base/Clock.h"
#include "platform/net/HttpClient.h"
#include "platform/text/RegionalSettings.h"
#include "screen/OrderRows.h"

#include <QList>
#include <gtest/gtest.h>
#include <memory>

namespace rot::test {

// One line passed to the log, with its colour. The equality operator lets whole QList<LogLine>
// values be compared with EXPECT_EQ.
struct LogLine {
    QString text;
    monitoring::LogColor color;
    bool operator==(const LogLine &other) const { return text == other.text && color == other.color; }
};

inline void PrintTo(const LogLine &line, std::ostream *os)
{
    // Indexed by the enum's integer value, so the order here must follow the enumerator order of
    // LogColor.
    static const char *const names[] = {"black", "red", "green", "highlight"};
    *os << names[int(line.color)] << ": " << line.text.toStdString();
}

// Captures every line in call order instead of showing it, so tests can assert on the exact
// sequence and colours.
class RecordingLog : public monitoring::MonitoringLog {
public:
    QList<LogLine> lines;
    void exibirLog(const QString &texto, monitoring::LogColor cor) override { lines.append({texto, cor}); }
    // Keeps the order in which the lines were logged and drops every line of another colour.
    QStringList texts(monitoring::LogColor color) const
    {
        QStringList out;
        for (const LogLine &line : lines)
            if (line.color == color)
                out << line.text;
        return out;
    }
};

// Company 1 on Ravex (API 7, account "integ@boamesa" / password) with every
// resource on the sandbox and a stored token.
inline void configureRavexCompany(TestDatabase &db, const SandboxServer &sandbox, const QString &password)
{
    // The password is placed into the SQL text as given.
    db.exec(QStringLiteral(
        "update orvex_ven.parametros set layout_exportacao_dados = 4, layout_integracao = 'X', id_api_ravex = 7,"
        " id_empresa_ravex = 55, frete_padrao = 3 where codigo_empresa = 1;"
        "insert into orvex_mat.integracao_api (id_integracao_api, nome, usuario, senha, token)"
        " values (7, 'RAVEX 2.0', 'integ@boamesa', '%1', 'stored-token')").arg(password));
    // Each pair is a resource name and its path on the sandbox; the stored URL is the sandbox base
    // URL followed by the path.
    const char *const resources[][2] = {
        {"Authenticate", "/ravex/token"},
        {"enviarGrupoReferencia", "/ravex/api/grupo-referencia"},
        {"enviarPontoReferencia", "/ravex/api/ponto-referencia"},
        {"enviarProdutos", "/ravex/api/produto"},
        {"enviarPedido", "/ravex/api/pedido"},
        {"enviarItensPedido", "/ravex/api/pedido/:id_pedido/item"},
        {"enviarTipoVeiculo", "/ravex/api/tipo-veiculo"},
        {"localizarTransportadora", "/ravex/api/transportadora/"},
        {"enviarVeiculo", "/ravex/api/veiculo"},
        {"obterRotas", "/ravex/api/roteirizacao/rotas?"},
        {"obterItensRota", "/ravex/api/roteirizacao/rotas/:id_rota/itens"}};
    // Pre-incremented, so the 11 resources get ids 71 through 81 (Authenticate 71, obterItensRota
    // 81).
    int id = 70;
    for (const auto &[name, path] : resources)
        db.exec(QStringLiteral("insert into orvex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                               " nome_recurso, stored_procedure) values (%1, 7, '%2', '%3')")
                    .arg(++id)
                    .arg(QLatin1String(name), sandbox.baseUrl() + QLatin1String(path)));
}

// Two trucks of the own fleet, ABC 1234 (code 1) and XYZ 9876 (code 2).
inline void insertTrucks(TestDatabase &db)
{
    // Both trucks share the owner and fleet type rows inserted in the same statement.
    db.exec("insert into orvex_fro.tipo_frota (codigo_tipo, descricao, capacidade_m3, capacidade_kg)"
            " values (1, 'TRUCK', 30, 12000);"
            "insert into orvex_fro.proprietario (codigo_proprietario, descricao) values (1, 'FROTA PROPRIA');"
            "insert into orvex_fro.equipamento (codigo_equipamento, numero_placa, codigo_proprietario, codigo_tipo,"
            " ativo_inativo) values (1, 'ABC 1234', 1, 1, 'A'), (2, 'XYZ 9876', 1, 1, 'A')");
}

// The sandbox platform's account and the routes it hands out once.
inline void serveRavex(SandboxServer &sandbox, const QString &password, const nlohmann::json &routes = nlohmann::json::array())
{
    // Routes default to an empty array, so the sandbox hands out no routes unless a test passes
    // some.
    sandbox.configure("ravex", {{"user", "integ@boamesa"}, {"password", password.toStdString()}, {"routes", routes}});
}

// Route R7 on ABC-1234, 1500 m, loading order 101.
inline nlohmann::json routeR7WithOrder101()
{
    // The plate is written with a hyphen here, while insertTrucks stores it with a space.
    return nlohmann::json::array({{{"id", "R7"},
                                   {"veiculo", {{"Placa", "ABC-1234"}}},
                                   {"distanciaAjustadaemMetros", 1500},
                                   {"itens", nlohmann::json::array({{{"pedido", {{"numero", 101}, {"ordemCarregamento", 1}}}}})}}});
}

// Company 1 on Ravex (API 7, account "integ@boamesa" / "s3cr&t pass") with every
// resource on the sandbox, a token still valid and a fixed workstation clock.
class MonitoringFixture : public testing::Test, protected WithApplication {
protected:
    // A fixed moment used for the replaced clock and for the pointers set relative to it.
    static inline const QDateTime kNow = QDateTime(QDate(2024, 3, 15), QTime(10, 30, 0));
    static inline const QString kPassword = QStringLiteral("s3cr&t pass");

    TestDatabase db;
    SandboxServer sandbox;
    net::HttpClient http;
    RecordingLog log;
    // Built on the same TestDatabase, so it reads what the commands write.
    OrderRows rows{db};

    void SetUp() override
    {
        // Every time read during the test comes from kNow, including the pointer computed below.
        Clock::replace([] { return kNow; });
        RegionalSettings::replace(RegionalSettings{});
        configureRavexCompany(db, sandbox, kPassword);
        // The Authenticate pointer is set one hour before kNow; setPointer formats this as
        // "dd/MM/yyyy 09:30:00".
        setPointer(QStringLiteral("Authenticate"), kNow.addSecs(-60 * 60));
    }
    // The empty function passed to Clock::replace ends the replacement made in SetUp, so later
    // tests do not inherit the fixed clock.
    void TearDown() override { Clock::replace({}); }

    void setPointer(const QString &resource, const QDateTime &moment)
    {
        // Updates every resource row with this name and writes the moment in day-first text.
        db.exec(QStringLiteral("update orvex_mat.integracao_recurso set ponteiro_integracao = '%1'"
                               " where nome_recurso = '%2'")
                    .arg(moment.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), resource));
    }

    std::unique_ptr<monitoring::MonitoringCommands> commands()
    {
        // Each call builds a new instance for company 1 on the same HTTP client and log, so log
        // lines accumulate across commands until a test clears them.
        return std::make_unique<monitoring::MonitoringCommands>(db.database(), http, log, 1);
    }

    // The next answer of a Ravex path.
    void answer(const std::string &path, int status, const std::string &body)
    {
        // Queues one scripted response for this path, always sent as JSON.
        sandbox.scriptNext({{"path", path}, {"status", status}, {"body", body}, {"content_type", "application/json"}});
    }

    // Log rows as "resource|identificador|situacao|resolve|chave", oldest first.
    QStringList logRows()
    {
        QStringList out;
        const QString all = db.scalar(QStringLiteral(
            "select string_agg(upper(r.nome_recurso) || '|' || coalesce(l.identificador, '') || '|' || l.situacao || '|'"
            " || l.resolve_integracao || '|' || coalesce(l.chave, ''), E'\\n' order by l.id_integracao_log)"
            " from orvex_mat.integracao_log l join orvex_mat.integracao_recurso r using (id_integracao_recurso)"));
        // A query with no log rows yields an empty string; splitting it would give one empty
        // element rather than an empty list.
        return all.isEmpty() ? out : all.split(QLatin1Char('\n'));
    }
};

} // namespace rot::test
