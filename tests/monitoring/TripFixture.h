/*
 * Sets up one company's load for trip integration: the database rows, the integration resources
 * per API pointing at the sandbox, and the sandbox modules' credentials. It also gives tests
 * helpers to read the load's status and the recorded requests. SetUp runs the base fixture first,
 * then the SQL, then the resource rows, which need sandbox.baseUrl(), and configures the modules
 * last. provider switches the company's layout, and tests call it after SetUp.
 */
#pragma once

#include "monitoring/MonitoringFixture.h"

namespace rot::test {

// Trip mode on company 1's load 900: vehicle 1 "ABC 1234" (Trafegus kind 3) of an
// owner known to Ravex, driver 5 and assistant 6, orders 101 (loaded second) and
// 102 (loaded first) of client 1, one authorised invoice each (601 of order 101
// covered by CT-e 5001, 602 of order 102 without one), three invoice items. Ravex
// (API 7), PathFind (API 8) and Trafegus (API 9) have their resources on the
// sandbox, whose modules play the platforms. The server clock is pinned.
class TripFixture : public MonitoringFixture {
protected:
    // The load number that every command and helper query here uses.
    static constexpr double kLoad = 900;

    void SetUp() override
    {
        MonitoringFixture::SetUp();
        // Pinning the clock fixes the time-based values in request bodies, and clearing every
        // token makes each test's first request authenticate. 27 is the Ravex shipper id and 100
        // the default code that the Trafegus document uses.
        db.exec(QStringLiteral(
            "CALL orvex.fixa_sysdate('2024-03-15 14:20:00');"
            "update orvex_mat.integracao_api set token = null;"
            "update orvex_ven.parametros set id_embarcador_ravex = '27', id_api_carga_pathfind = 8,"
            " id_api_carga_trafegus = 9, codigo_pgr_padrao = 100 where codigo_empresa = 1;"
            "update orvex.config_orvex set codigo_app_trafegus = '042';"
            "insert into orvex_mat.integracao_api (id_integracao_api, nome, dominio, usuario, senha) values"
            " (8, 'PATHFIND', ' OPX ', 'pf-user', 'pf-uuid'), (9, 'TRAFEGUS', null, 'tf-user', 'tf-pass');"
            "update orvex_fin.cliente set id_integracao_ravex = 'PR-1', latitude = '-21.17', longitude = '-47.81'"
            " where codigo_cliente = 1;"
            "update orvex_ven.produto set id_integracao_ravex = 'PROD-1', peso_bruto = 2.5 where sequencial_produto = 1;"
            "insert into orvex_fro.tipo_frota (codigo_tipo, descricao) values (1, 'TRUCK');"
            "insert into orvex_ven.entidade (id_entidade, nome, cpf_cnpj) values"
            " (10, 'TRANSPORTES RAPIDO LTDA', '11.222.333/0001-81'), (20, 'JOAO MOTORISTA', '111.222.333-44'),"
            " (21, 'PEDRO AJUDANTE', '555.666.777-88');"
            "insert into orvex_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf, id_integracao_ravex)"
            " values (1, 'TRANSPORTES RAPIDO LTDA', '11.222.333/0001-81', 'TR-9');"
            "insert into orvex_ven.transportadora (sequencial_transportadora, id_entidade, razao_social)"
            " values (1, 10, 'TRANSPORTES RAPIDO LTDA');"
            "insert into orvex_fro.equipamento (codigo_equipamento, numero_placa, codigo_proprietario, codigo_tipo,"
            " tipo_rodado, id_integracao_ravex) values (1, 'ABC 1234', 1, 1, '01', 'VE-3');"
            "insert into orvex_rh.funcionario (codigo_funcionario, nome, id_entidade) values"
            " (5, 'JOAO MOTORISTA', 20), (6, 'PEDRO AJUDANTE', 21);"
            "insert into orvex_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, situacao)"
            " values (77, 1, 'F');"
            "insert into orvex_ven.romaneio (sequencial_romaneio, codigo_empresa, id_retorno_roteirizador, situacao,"
            " km_final, codigo_veiculo, placa_veiculo, sequencial_transportadora, codigo_motorista, data_saida, hora_saida)"
            " values (900, 1, 77, 'A', 120, 1, 'ABC 1234', 1, 5, '2024-03-16', '07:30')"));
        // Loading order 2 for order 101 and 1 for order 102 makes loading order run against key
        // order. Both orders share route RT-1 with distinct POIs.
        rows.pedido(101, {{"sequencial_romaneio", "900"}, {"ordem_carregamento", "2"},
                          {"rota_monitoramento_id", "'RT-1'"}, {"rota_monitoramento_poi", "'POI-A'"}});
        rows.pedido(102, {{"sequencial_romaneio", "900"}, {"ordem_carregamento", "1"},
                          {"rota_monitoramento_id", "'RT-1'"}, {"rota_monitoramento_poi", "'POI-B'"}});
        // Only invoice 601, through note 501 of order 101, is linked to CT-e 5001; invoice 602 has
        // no CT-e.
        db.exec(QStringLiteral(
            "insert into orvex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,"
            " numero, serie, peso_bruto, peso_liquido, valor_total, quantidade_volumes) values"
            " (501, 1, 101, 900, 1001, '1', 10.5, 10, 150.75, 3), (502, 1, 102, 900, 1002, '1', 20.5, 20, 99.9, 2);"
            "insert into orvex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota_saida, numero, serie, situacao)"
            " values (601, 1, 501, 1001, '1', 'A'), (602, 1, 502, 1002, '1', 'A');"
            "insert into orvex_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao, unidade_medida,"
            " valor_unitario, quantidade_volumes) values"
            " (701, 601, 'P1', 'PRODUTO 1', 'UN', 50.25, 2), (702, 601, 'P1', 'PRODUTO 1', 'UN', 50.25, 1),"
            " (703, 602, 'P1', 'PRODUTO 1', 'KG', 49.95, 2);"
            "insert into orvex_fis.cte (id_cte, codigo_empresa, numero, serie, data_emissao, valor_total, situacao)"
            " values (801, 1, 5001, '1', '2024-03-15 08:00:00', 350.5, 'A');"
            "insert into orvex_fis.cte_viagem (id_cte_viagem, id_cte, sequencial_romaneio) values (811, 801, 900);"
            "insert into orvex_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido,"
            " sequencial_nota_saida) values (821, 811, 101, 501)"));
        // Each row holds an API id, the resource name the client looks up and a path. :name
        // segments are filled from the load's data, and a trailing '/' gets a key appended, as 900
        // or a plate is in the tests.
        const char *const resources[][3] = {
            {"7", "cancelarRota", "/ravex/api/roteirizacao/:roteiro_integracao_ravex/cancelar"},
            {"7", "cancelarPedido", "/ravex/api/roteirizacao/:roteiro_integracao_ravex/pedidos/cancelar"},
            {"7", "localizarViagemFaturadaIdentificador", "/ravex/api/viagem-faturada/identificador/"},
            {"7", "enviarViagemFaturada", "/ravex/api/viagem-faturada"},
            {"7", "localizarEntrega", "/ravex/api/viagem-faturada/:id_viagem_monitoramento/entrega/:id_integracao_ravex_pedido"},
            {"7", "enviarEntregas", "/ravex/api/viagem-faturada/:id_viagem_monitoramento/entrega"},
            {"7", "enviarNotasFiscais", "/ravex/api/viagem-faturada/:id_viagem_monitoramento/entrega/:id_entrega_monitoramento/nota"},
            {"7", "enviarItensNotasFiscais", "/ravex/api/viagem-faturada/:id_viagem_monitoramento/entrega/"
                                             ":id_entrega_monitoramento/nota/:id_integracao_monitoramento_nota/item"},
            {"7", "cancelarViagemFaturada", "/ravex/api/viagem-faturada/:id_viagem_monitoramento/cancelar"},
            {"8", "Authenticate", "/pathfind/login"},
            {"8", "confirmarCarregamento", "/pathfind/carregamento"},
            {"8", "consultarliberacaoViagem", "/pathfind/rota/:idRoute/liberacao"},
            {"8", "liberarViagem", "/pathfind/rota/:idRoute/liberacao"},
            {"8", "consultaliberacaoViagem", "/pathfind/rota/:idRoute/liberacao"},
            {"8", "reverterliberacaoViagem", "/pathfind/rota/:idRoute/reverter"},
            {"8", "cancelarRota", "/pathfind/rota/:roteiro_integracao_ravex/cancelar"},
            {"8", "cancelarPedido", "/pathfind/rota/:roteiro_integracao_ravex/pedidos/cancelar"},
            {"9", "Authenticate", "/trafegus/"},
            {"9", "BuscarVeiculo", "/trafegus/veiculo/"},
            {"9", "EnviarVeiculo", "/trafegus/veiculo"},
            {"9", "BuscarMotorista", "/trafegus/motorista/"},
            {"9", "EnviarMotorista", "/trafegus/motorista"},
            {"9", "BuscarAjudante", "/trafegus/ajudante/"},
            {"9", "AtalizarAjudante", "/trafegus/ajudante/"},
            {"9", "InserirViagem", "/trafegus/viagem"},
            {"9", "AtualizarViagem", "/trafegus/viagem/:idviagem/status"},
            {"9", "cancelarRota", "/trafegus/rota/:roteiro_integracao_ravex/cancelar"},
            {"9", "cancelarPedido", "/trafegus/rota/:roteiro_integracao_ravex/pedidos/cancelar"}};
        // The pre-increment gives the resource rows the ids 101, 102, and so on.
        int id = 100;
        for (const auto &[api, name, path] : resources)
            db.exec(QStringLiteral("insert into orvex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                                   " nome_recurso, stored_procedure) values (%1, %2, '%3', '%4')")
                        .arg(++id)
                        .arg(QLatin1String(api), QLatin1String(name), sandbox.baseUrl() + QLatin1String(path)));
        sandbox.configure("ravex", {{"user", "integ@boamesa"}, {"password", kPassword.toStdString()}});
        // The PathFind module knows route RT-1 with the two POIs that the orders carry.
        sandbox.configure("pathfind", {{"operation", "OPX"}, {"user", "pf-user"}, {"uuid", "pf-uuid"},
                                       {"routes", {{"RT-1", {"POI-A", "POI-B"}}}}});
        sandbox.configure("trafegus", {{"user", "tf-user"}, {"password", "tf-pass"}, {"app", "042"}});
    }

    void provider(const char *code)
    {
        // Sets the integration layout of company 1; "T" is the value the Trafegus tests use.
        db.exec(QStringLiteral("update orvex_ven.parametros set layout_integracao = '%1' where codigo_empresa = 1")
                    .arg(QLatin1String(code)));
    }

    // A null status reads as 0.
    int status() { return db.scalar(QStringLiteral("select coalesce(status_monitoramento, 0) from orvex_ven.romaneio"
                                                   " where sequencial_romaneio = 900")).toInt(); }
    void setStatus(int value)
    {
        db.exec(QStringLiteral("update orvex_ven.romaneio set status_monitoramento = %1 where sequencial_romaneio = 900")
                    .arg(value));
    }

    // "METHOD target body" of every request the platforms received.
    QStringList calls(bool withBodies = true, size_t from = 0)
    {
        QStringList out;
        // from skips earlier requests, so a test can check a second run alone; a GET without a
        // body shows only method and target.
        const std::vector<RecordedRequest> all = sandbox.requests();
        for (size_t i = from; i < all.size(); ++i) {
            const RecordedRequest &r = all[i];
            QString line = r.method + QLatin1Char(' ') + r.target;
            if (withBodies && !r.body.isEmpty())
                line += QLatin1Char(' ') + QString::fromUtf8(r.body);
            out << line;
        }
        return out;
    }

    // Joins only the error lines, so that an empty result means no step failed.
    QString redLines() const { return log.texts(monitoring::LogColor::Red).join(u'\n'); }
    QString allLines() const
    {
        QStringList out;
        for (const LogLine &line : log.lines)
            out << line.text;
        return out.join(u'\n');
    }
};

} // namespace rot::test
