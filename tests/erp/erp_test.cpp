// The ERP stand-in's contract, checked on raw libpq against a database cloned from the template.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// An unset variable and one set to an empty string both give the fallback.
std::string env(const char* name, const char* fallback = "") {
  const char* v = std::getenv(name);
  return v && *v ? v : fallback;
}

// Embedded double quotes are not doubled, so callers pass only names made of tags, pids and the
// template setting.
std::string quoteIdent(const std::string& s) { return "\"" + s + "\""; }

// Owns one PGresult and clears it on destruction. Copying is deleted so that PQclear runs exactly
// once.
struct Result {
  PGresult* r;
  explicit Result(PGresult* res) : r(res) {}
  ~Result() { PQclear(r); }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  // Only these two statuses count as success; a fatal error or any other status gives false.
  bool ok() const {
    auto s = PQresultStatus(r);
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
  }
  int rows() const { return PQntuples(r); }
  // An SQL NULL becomes nullopt, which keeps it apart from an empty string. The row and column
  // must be in range.
  std::optional<std::string> at(int row, int col = 0) const {
    if (PQgetisnull(r, row, col)) return std::nullopt;
    return std::string(PQgetvalue(r, row, col));
  }
  // Gives an empty string when the result carries no SQLSTATE, as on success.
  std::string sqlstate() const {
    const char* s = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    return s ? s : "";
  }
  std::string message() const {
    const char* s = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    return s ? s : "";
  }
};

// Owns one libpq connection. The connection string names only the database, so host, user and
// similar settings come from libpq's environment variables and defaults.
class Conn {
 public:
  explicit Conn(const std::string& db) {
    std::string info = "dbname=" + db;
    c_ = PQconnectdb(info.c_str());
    // The error text is copied before PQfinish frees the connection that holds it.
    if (PQstatus(c_) != CONNECTION_OK) {
      std::string m = PQerrorMessage(c_);
      PQfinish(c_);
      throw std::runtime_error("cannot connect to " + db + ": " + m);
    }
    // Discards server notices so that messages such as those from a drop with "if exists" do not
    // clutter the test output.
    PQsetNoticeProcessor(c_, [](void*, const char*) {}, nullptr);
  }
  ~Conn() { PQfinish(c_); }
  Conn(const Conn&) = delete;
  Conn& operator=(const Conn&) = delete;

  // Parameters are sent as text with their types left to the server. The result is returned even
  // on error, so callers must check ok() themselves.
  std::unique_ptr<Result> run(const std::string& sql, const std::vector<std::optional<std::string>>& params = {}) {
    std::vector<const char*> values;
    // A nullopt parameter becomes a null pointer, which libpq sends as SQL NULL. The pointers
    // refer into params, which outlives the call.
    for (auto& p : params) values.push_back(p ? p->c_str() : nullptr);
    return std::make_unique<Result>(PQexecParams(c_, sql.c_str(), int(values.size()), nullptr, values.data(),
                                                 nullptr, nullptr, 0));
  }
  // Without parameters a text may hold several statements.
  void exec(const std::string& sql, const std::vector<std::optional<std::string>>& params = {}) {
    // PQexecParams accepts a single statement only, so parameterless text goes through PQexec,
    // which can run scripts such as kRetornos.
    auto r = params.empty() ? std::make_unique<Result>(PQexec(c_, sql.c_str())) : run(sql, params);
    if (!r->ok()) throw std::runtime_error(sql + ": " + PQresultErrorMessage(r->r));
  }
  // First column of the first row; nullopt for NULL; throws when there is no row.
  std::optional<std::string> value(const std::string& sql, const std::vector<std::optional<std::string>>& params = {}) {
    // An error throws with the SQL text attached, so a failing helper call shows which statement
    // broke.
    auto r = run(sql, params);
    if (!r->ok()) throw std::runtime_error(sql + ": " + PQresultErrorMessage(r->r));
    if (r->rows() < 1) throw std::runtime_error(sql + ": no row");
    return r->at(0);
  }
  // NULL is rendered as "<null>" so that tests can compare plain strings. A real text value
  // "<null>" would look the same.
  std::string text(const std::string& sql, const std::vector<std::optional<std::string>>& params = {}) {
    return value(sql, params).value_or("<null>");
  }
  // std::stol throws on "<null>" or any other non-numeric text, so an unexpected NULL makes the
  // test fail loudly rather than read as zero.
  long number(const std::string& sql, const std::vector<std::optional<std::string>>& params = {}) {
    return std::stol(text(sql, params));
  }

 private:
  PGconn* c_;
};

// A database cloned from the template, dropped again at the end.
class TempDb {
 public:
  // The name joins a prefix, the tag and the process id. For example, tag "sessao" with pid 4242
  // gives erp_sessao_4242, which keeps parallel runs of this program apart.
  explicit TempDb(const std::string& tag) : name_("erp_" + tag + "_" + std::to_string(getpid())) {
    Conn admin("postgres");
    // Removes a leftover from an earlier run that ended with the same pid. "with (force)" ends any
    // sessions still connected to it.
    admin.exec("drop database if exists " + quoteIdent(name_) + " with (force)");
    // The template's name as the other test programs take it.
    admin.exec("create database " + quoteIdent(name_) + " template " + quoteIdent(env("ROT_TEMPLATE_DB", "erp_template")));
  }
  // Errors are swallowed because a destructor must not throw, and an undropped database is
  // harmless to later runs, which drop it first.
  ~TempDb() {
    try {
      Conn admin("postgres");
      admin.exec("drop database if exists " + quoteIdent(name_) + " with (force)");
    } catch (...) {
    }
  }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

// Gives each Tag type its own static database, created once for all tests of the suite. The static
// inline members are separate for every template instantiation.
template <class Tag>
class DbSuite : public ::testing::Test {
 protected:
  static inline std::unique_ptr<TempDb> db;
  static inline std::string missing;
  // A failure is not rethrown. Its message is kept so that every test can report it through SetUp.
  static void SetUpTestSuite() {
    try {
      db = std::make_unique<TempDb>(Tag::name);
    } catch (const std::exception& e) {
      missing = e.what();
    }
  }
  // Resetting the pointer runs ~TempDb, which drops the database after the suite's last test.
  static void TearDownTestSuite() { db.reset(); }
  // Each test fails on its own: a suite whose set-up fails leaves only skips in some reports.
  void SetUp() override { ASSERT_TRUE(db) << missing; }
  // Every call opens a fresh connection and so a separate server session, which the session-state
  // tests rely on.
  std::unique_ptr<Conn> connect() { return std::make_unique<Conn>(db->name()); }
};

// ------------------------------------------------------------------ per-session state

struct SessaoTag { static constexpr const char* name = "sessao"; };
using SessionState = DbSuite<SessaoTag>;

// Each view below holds per-session rows. Connection a inserts two rows and b inserts one, and
// each must count only its own.
TEST_F(SessionState, PrivateTablesShowEachConnectionOnlyItsOwnRows) {
  struct Case { const char* view; const char* insert; };
  const Case cases[] = {
      {"orvex.clausula_in", "insert into orvex.clausula_in (chave, numero) values (1, $1)"},
      {"orvex.orvex_session", "insert into orvex.orvex_session (name, c_value, n_value) values ('*BDE*LANGUAGE', $1, 1)"},
      {"orvex_fis.inconsistencia_contabilizacao",
       "insert into orvex_fis.inconsistencia_contabilizacao (codigo_empresa, chave, descricao_erro) values (1, $1, 'x')"},
      {"orvex_fis.inconsistencia_contabil_pendente",
       "insert into orvex_fis.inconsistencia_contabil_pendente (codigo_empresa, chave, descricao_erro) values (1, $1, 'x')"},
  };
  auto a = connect();
  auto b = connect();
  for (const auto& c : cases) {
    // Names the failing view in assertion output, since all cases share the same checks.
    SCOPED_TRACE(c.view);
    a->exec(c.insert, {"10"});
    a->exec(c.insert, {"11"});
    b->exec(c.insert, {"20"});
    EXPECT_EQ(a->number(std::string("select count(*) from ") + c.view), 2);
    EXPECT_EQ(b->number(std::string("select count(*) from ") + c.view), 1);
    // A delete without condition, as the library writes it, empties only the caller's rows.
    b->exec(std::string("delete from ") + c.view);
    EXPECT_EQ(b->number(std::string("select count(*) from ") + c.view), 0);
    EXPECT_EQ(a->number(std::string("select count(*) from ") + c.view), 2);
    // Clears a's rows so that later tests sharing this database start from empty views.
    a->exec(std::string("delete from ") + c.view);
  }
}

// Rows with different keys must not mix in one view, and date text must be read in the format that
// set_nls_parameters gives the session.
TEST_F(SessionState, KeyListKeepsKeysApartAndTakesDatesInSessionFormat) {
  auto a = connect();
  a->exec("call orvex.set_nls_parameters()");
  a->exec("insert into orvex.clausula_in (chave, numero) values (1, $1)", {"123"});
  a->exec("insert into orvex.clausula_in (chave, numero) values (2, $1)", {"456"});
  // The date is written day first. The check below reads it back in ISO order, which proves the
  // session format parsed it.
  a->exec("insert into orvex.clausula_in (chave, data) values (3, $1)", {"31/12/2024"});
  EXPECT_EQ(a->text("select string_agg(numero::text, ',') from orvex.clausula_in where chave = 1"), "123");
  EXPECT_EQ(a->text("select to_char(data, 'YYYY-MM-DD') from orvex.clausula_in where chave = 3"), "2024-12-31");
  // Deleting key 1 leaves the rows for keys 2 and 3, so the count is 2.
  a->exec("delete from orvex.clausula_in where chave = $1", {"1"});
  EXPECT_EQ(a->number("select count(*) from orvex.clausula_in"), 2);
}

// Session rows are tagged with a session id. Rows whose session has ended must be invisible, even
// when a new backend reuses the pid, and the next new session must delete them.
TEST_F(SessionState, RowsOfAnEndedSessionAreNeverSeenAndAreCleanedUp) {
  std::string deadSession, deadPid;
  {
    auto a = connect();
    a->exec("insert into orvex.clausula_in (chave, numero) values (1, 1)");
    // The id is kept so the cleanup can be checked in the underlying table after the connection
    // closes.
    deadSession = a->text("select orvex.sessao_atual()");
    deadPid = a->text("select pg_backend_pid()::text");
  }
  auto admin = connect();
  // A closed connection's backend goes away a moment later.
  for (int i = 0; i < 100 && admin->number("select count(*) from pg_stat_activity where pid = $1", {deadPid}) > 0; ++i)
    usleep(50000);
  // Simulate a reused pid: a row tagged with this backend's pid but an older start time.
  auto b = connect();
  std::string pid = b->text("select pg_backend_pid()::text");
  // The admin connection writes straight into the underlying table, bypassing the view's filter.
  // The id is this backend's pid followed by a start part that does not match its own.
  admin->exec("insert into orvex.clausula_in_sessao (sessao, chave, numero) values ($1, 1, 2)", {pid + ".1"});
  // b sees nothing, so the view matches on more than the pid alone.
  EXPECT_EQ(b->number("select count(*) from orvex.clausula_in where chave = 1"), 0);

  // The first use by a new session removes rows of sessions that are gone.
  auto c = connect();
  // Any first use of the view by this new session is enough to trigger the cleanup.
  c->exec("select count(*) from orvex.clausula_in");
  EXPECT_EQ(admin->number("select count(*) from orvex.clausula_in_sessao where sessao = $1", {deadSession}), 0);
  EXPECT_EQ(admin->number("select count(*) from orvex.clausula_in_sessao where sessao = $1", {pid + ".1"}), 0);
}

// The current company starts as NULL in every session, and setting it in one session leaves the
// other unchanged.
TEST_F(SessionState, CurrentCompanyBelongsToTheSession) {
  auto a = connect();
  auto b = connect();
  EXPECT_EQ(a->text("select orvex.pkg_orvex_get_empresa()"), "<null>");
  a->exec("call orvex.pkg_orvex_set_empresa($1)", {"3"});
  // Querying through dual must work as well, because statements written for the ERP use it.
  EXPECT_EQ(a->text("select orvex.pkg_orvex_get_empresa() from dual"), "3");
  EXPECT_EQ(b->text("select orvex.pkg_orvex_get_empresa()"), "<null>");
  b->exec("call orvex.pkg_orvex_set_empresa($1)", {"5"});
  EXPECT_EQ(a->text("select orvex.pkg_orvex_get_empresa()"), "3");
  EXPECT_EQ(b->text("select orvex.pkg_orvex_get_empresa()"), "5");
}

// Pinning the date in session a leaves b on the real clock, and passing null to fixa_sysdate
// unpins it.
TEST_F(SessionState, SysdatePinnedForOneSessionOnly) {
  auto a = connect();
  auto b = connect();
  a->exec("call orvex.fixa_sysdate($1)", {"2024-03-15 14:20:59.9"});
  // Whole seconds, truncated as the ERP's clock gives them.
  EXPECT_EQ(a->text("select to_char(orvex.sysdate(), 'YYYY-MM-DD HH24:MI:SS') from dual"), "2024-03-15 14:20:59");
  // Within two seconds of localtimestamp, which allows for a second boundary and a slow run.
  EXPECT_LE(std::abs(b->number("select extract(epoch from orvex.sysdate() - localtimestamp)::int")), 2);
  a->exec("call orvex.fixa_sysdate(null)");
  EXPECT_LE(std::abs(a->number("select extract(epoch from orvex.sysdate() - localtimestamp)::int")), 2);
}

// The grava call copies pending rows into the recorded table, and the zera call empties the
// pending table.
TEST_F(SessionState, AccountingInconsistenciesAreRecordedThenCleared) {
  auto a = connect();
  a->exec("insert into orvex_fis.inconsistencia_contabil_pendente (codigo_empresa, data, chave, especie, documento, descricao_erro) "
          "values (1, localtimestamp, 'NF 10', 'NFS', '10', 'CTB_ONLINE: conta sem plano')");
  a->exec("call orvex_fis.pkg_inconsistencia_contabil_grava_inconsistencia()");
  EXPECT_EQ(a->text("select descricao_erro from orvex_fis.inconsistencia_contabilizacao"), "CTB_ONLINE: conta sem plano");
  a->exec("call orvex_fis.pkg_inconsistencia_contabil_zera_inconsistencia()");
  EXPECT_EQ(a->number("select count(*) from orvex_fis.inconsistencia_contabil_pendente"), 0);
  // With nothing pending, a second grava keeps the row recorded earlier and adds none, so the
  // count stays 1.
  a->exec("call orvex_fis.pkg_inconsistencia_contabil_grava_inconsistencia()");
  EXPECT_EQ(a->number("select count(*) from orvex_fis.inconsistencia_contabilizacao"), 1);
}

// ------------------------------------------------------------------ plain routines

struct RotinasTag { static constexpr const char* name = "rotinas"; };
using Routines = DbSuite<RotinasTag>;

// Returns 1 only for a company linked to current_user. A company linked to another user, or to no
// one, gives 0.
TEST_F(Routines, PermissaoEmpresaFollowsTheRightsOfTheUser) {
  auto a = connect();
  // current_user makes the grant match whatever role the test connects as.
  a->exec("insert into orvex.usuario_empresa (usuario, codigo_empresa) values (current_user, 1), ('outro_usuario', 2)");
  struct Case { const char* empresa; const char* expected; };
  for (const Case& c : {Case{"1", "1"}, Case{"2", "0"}, Case{"3", "0"}}) {
    SCOPED_TRACE(c.empresa);
    EXPECT_EQ(a->text("select orvex.permissao_empresa($1) from dual", {c.empresa}), c.expected);
  }
}

// Strips every non-digit and keeps leading zeros. Text without digits, and NULL, both give NULL.
TEST_F(Routines, SoNumeroKeepsTheDigits) {
  auto a = connect();
  struct Case { std::optional<std::string> in; std::string out; };
  const Case cases[] = {{"12.345.678/0001-90", "12345678000190"}, {"(11) 3456-7890", "1134567890"},
                        {"01310-100", "01310100"}, {"sem numero", "<null>"}, {std::nullopt, "<null>"}};
  for (const auto& c : cases) {
    EXPECT_EQ(a->text("select orvex.so_numero($1)", {c.in}), c.out) << c.in.value_or("NULL");
  }
}

// Server error texts for a missing foreign key, a dependent row, a duplicate key and a missing
// required value get ERP wording naming the table, constraint or column. An unknown message comes
// back unchanged.
TEST_F(Routines, MensagemErroWordsTheServersOwnMessages) {
  auto a = connect();
  // The new city refers to state SP, which the template already holds (the duplicate case depends
  // on it). This makes deleting SP fail on a dependent row.
  a->exec("insert into orvex_fin.cidade (id_cidade, descricao, uf) values (1, 'SAO PAULO', 'SP')");
  struct Case { const char* failing; const char* wording; };
  const Case cases[] = {
      {"insert into orvex_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente) values (1, 999, 999)",
       "O registro informado não existe no cadastro relacionado (tabela pedido). Verifique os dados informados."},
      {"delete from orvex_mat.estado where uf = 'SP'",
       "Não é possível excluir ou alterar o registro: existem registros dependentes em outras tabelas (cidade)."},
      {"insert into orvex_mat.estado (uf, nome) values ('SP', 'X')",
       "Registro já cadastrado. Não é permitido gravar valores duplicados (estado_pkey)."},
      {"insert into orvex_mat.estado (uf) values ('ZZ')", "O campo nome é de preenchimento obrigatório."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    // run() is used instead of exec() so the failure comes back as a result whose primary message
    // can be passed on.
    auto r = a->run(c.failing);
    ASSERT_FALSE(r->ok());
    // Only the primary message is passed, without SQLSTATE or detail, as the library does.
    EXPECT_EQ(a->text("select orvex.pkg_erro_mensagem_erro($1) mensagem from dual", {r->message()}), c.wording);
  }
  // Division by zero has no mapping, so the original text must come back unchanged.
  auto r = a->run("select 1 / 0");
  ASSERT_FALSE(r->ok());
  EXPECT_EQ(a->text("select orvex.pkg_erro_mensagem_erro($1)", {r->message()}), r->message());
}

// With a NULL type the landline is used, prefixed by the area code when one is set; type 2 picks
// the mobile. With no number, or for an unknown entity, the result is NULL.
TEST_F(Routines, TelephoneAndVehicleDescriptions) {
  auto a = connect();
  a->exec("insert into orvex_ven.entidade (id_entidade, nome, ddd, telefone, celular) values "
          "(1, 'A', '11', '3456-7890', '98765-4321'), (2, 'B', null, null, '98765-0000'), (3, 'C', null, null, null)");
  struct Case { const char* id; const char* tipo; std::string out; };
  const Case cases[] = {{"1", nullptr, "(11) 3456-7890"}, {"1", "2", "(11) 98765-4321"}, {"2", nullptr, "98765-0000"},
                        {"3", nullptr, "<null>"}, {"99", nullptr, "<null>"}};
  for (const auto& c : cases) {
    std::optional<std::string> tipo;
    // A missing type stays nullopt and is sent as SQL NULL.
    if (c.tipo) tipo = c.tipo;
    EXPECT_EQ(a->text("select orvex_ven.pkg_entidade_telefone_entidade($1, $2)", {c.id, tipo}), c.out) << c.id;
  }
  // These inserts have no column list, so they depend on the column order of the tables in the
  // template.
  a->exec("insert into orvex_fro.modelo values (1, 'VW DELIVERY')");
  a->exec("insert into orvex_fro.denominacao values (1, 'CAMINHAO TOCO')");
  a->exec("insert into orvex_fro.equipamento (codigo_equipamento, numero_placa, codigo_modelo, codigo_denominacao) values (5, 'ABC-1234', 1, 1)");
  // The description joins the denomination, the model and the plate with " - ".
  EXPECT_EQ(a->text("select orvex_fro.descricao_equipamento(5)"), "CAMINHAO TOCO - VW DELIVERY - ABC-1234");
}

// The password comes from the environment, as the library takes it, and falls back to the
// template's default.
TEST_F(Routines, RolePasswordIsCheckedAgainstTheStoredHash) {
  auto a = connect();
  std::string password = env("ROTEIRIZACAO_ROLE_PASSWORD", "ORVEXUSERROLEPASSWORD20240101");
  EXPECT_TRUE(a->run("select orvex.confere_senha_papel('ORVEX_USER', $1)", {password})->ok());
  // A prefixed password, a truncated one and NULL must each be refused with SQLSTATE 28P01,
  // invalid password.
  for (const std::optional<std::string>& wrong : {std::optional<std::string>("X" + password),
                                                  std::optional<std::string>(password.substr(1)),
                                                  std::optional<std::string>()}) {
    auto r = a->run("select orvex.confere_senha_papel('ORVEX_USER', $1)", {wrong});
    EXPECT_FALSE(r->ok());
    EXPECT_EQ(r->sqlstate(), "28P01");
  }
  // The right password for a role it does not belong to is refused in the same way.
  EXPECT_EQ(a->run("select orvex.confere_senha_papel('outro_papel', $1)", {password})->sqlstate(), "28P01");
  // Taking the role then works as the library does after the check.
  EXPECT_TRUE(a->run("set role orvex_user")->ok());
  EXPECT_TRUE(a->run("insert into orvex.clausula_in (chave, numero) values (1, 1)")->ok());
  // After switching roles, the table of stored hashes must no longer be readable.
  EXPECT_FALSE(a->run("select * from orvex.senha_papel")->ok());
}

// ------------------------------------------------------------------ loads

struct CargasTag { static constexpr const char* name = "cargas"; };
using Loads = DbSuite<CargasTag>;

// Return 10 owns loads 100 (by its id) and 101 (only through its detail rows); return 20 owns load 200.
const char* kRetornos = R"SQL(
insert into orvex_fis.empresa (codigo_empresa, razao_social, uf) values (1, 'EMPRESA', 'SP');
insert into orvex_fin.cliente (codigo_cliente, razao_social, uf) values (1, 'CLIENTE', 'SP');
insert into orvex_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, fechado)
  select g, 1, 1, 'L', 1 from generate_series(1, 4) g;
insert into orvex_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao, situacao, nome_arquivo)
  values (10, 1, localtimestamp, 'F', 'a.txt'), (20, 1, localtimestamp, 'F', 'b.txt');
insert into orvex_ven.romaneio (sequencial_romaneio, codigo_empresa, id_retorno_roteirizador, expedido)
  values (100, 1, 10, 0), (101, 1, null, 0), (200, 1, 20, 0);
update orvex_ven.pedido set sequencial_romaneio = case when sequencial_pedido <= 2 then 100 when sequencial_pedido = 3 then 101 else 200 end,
                            ordem_carregamento = sequencial_pedido, usuario_inclusao_romaneio = 'x', data_inclusao_romaneio = localtimestamp;
insert into orvex_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, id_retorno_roteirizador, codigo_empresa, ordem_carregamento, sequencial_pedido)
  select sequencial_pedido, case when sequencial_pedido <= 3 then 10 else 20 end, 1, sequencial_pedido, sequencial_pedido from orvex_ven.pedido;
insert into orvex_fro.lancamento_despesa (sequencial_controle, sequencial_romaneio) values (1, 101);
)SQL";

// kRetornos links orders 1 and 2 to load 100, order 3 to load 101 and order 4 to load 200. Return
// 10 has detail rows for orders 1 to 3 and return 20 for order 4. Load 101 carries one expense
// entry.
TEST_F(Loads, DesfazerRoteirizadosUndoesOnlyItsReturn) {
  auto a = connect();
  // Every case runs inside a transaction that is rolled back, so the shared database keeps none of
  // the seeded rows.
  a->exec("begin");
  a->exec(kRetornos);
  a->exec("call orvex_ven.pkg_romaneio_desfazer_roteirizados($1)", {"10"});
  EXPECT_EQ(a->number("select count(*) from orvex_ven.retorno_roteirizador where id_retorno_roteirizador = 10"), 0);
  // Load 101 has no return id of its own but goes as well, because its order's detail row belongs
  // to return 10.
  EXPECT_EQ(a->number("select count(*) from orvex_ven.romaneio where sequencial_romaneio in (100, 101)"), 0);
  EXPECT_EQ(a->number("select count(*) from orvex_ven.retorno_roteirizador_pedido where id_retorno_roteirizador = 10"), 0);
  // The expense on load 101 is removed with its load.
  EXPECT_EQ(a->number("select count(*) from orvex_fro.lancamento_despesa"), 0);
  // Orders 1 to 3 lose their load, loading order and the user who added them, which makes 3 rows.
  EXPECT_EQ(a->number("select count(*) from orvex_ven.pedido where sequencial_pedido <= 3 and sequencial_romaneio is null "
                      "and ordem_carregamento is null and usuario_inclusao_romaneio is null"), 3);
  // The other return is untouched.
  EXPECT_EQ(a->text("select sequencial_romaneio || '/' || ordem_carregamento from orvex_ven.pedido where sequencial_pedido = 4"), "200/4");
  EXPECT_EQ(a->number("select count(*) from orvex_ven.retorno_roteirizador_pedido where id_retorno_roteirizador = 20"), 1);
  a->exec("rollback");
}

// The three cases are a shipped load, an invoice reached through an order (order 2 sits on load
// 100) and an invoice on load 101 itself. In each, the reason is written to the return and nothing
// is removed.
TEST_F(Loads, DesfazerRoteirizadosRefusesShippedOrInvoicedLoads) {
  struct Case { const char* setup; const char* reason; };
  const Case cases[] = {
      {"update orvex_ven.romaneio set expedido = 1 where sequencial_romaneio = 101", "Romaneio 101 já foi expedido."},
      {"insert into orvex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido) values (1, 1, 2)",
       "Romaneio 100 já foi faturado."},
      {"insert into orvex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio) values (1, 1, 101)",
       "Romaneio 101 já foi faturado."},
  };
  auto a = connect();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setup);
    a->exec("begin");
    a->exec(kRetornos);
    a->exec(c.setup);
    // exec() does not throw here, so a refusal is a successful call whose reason is stored in
    // inconsistencias rather than raised.
    a->exec("call orvex_ven.pkg_romaneio_desfazer_roteirizados($1)", {"10"});
    auto motivo = a->value("select inconsistencias from orvex_ven.retorno_roteirizador where id_retorno_roteirizador = 10");
    ASSERT_TRUE(motivo.has_value());
    EXPECT_NE(motivo->find(c.reason), std::string::npos) << *motivo;
    // All four orders, both loads and all four detail rows are still in place after the refusal.
    EXPECT_EQ(a->number("select count(*) from orvex_ven.romaneio where sequencial_romaneio in (100, 101)"), 2);
    EXPECT_EQ(a->number("select count(*) from orvex_ven.pedido where sequencial_romaneio is not null"), 4);
    EXPECT_EQ(a->number("select count(*) from orvex_ven.retorno_roteirizador_pedido"), 4);
    a->exec("rollback");
  }
  // Runs after the last rollback, outside any transaction. An unknown return is an error, not a
  // silent no-op.
  auto r = a->run("call orvex_ven.pkg_romaneio_desfazer_roteirizados(999)");
  EXPECT_FALSE(r->ok());
}

// The expected result fits this rule. Each order is ranked by its own position, or failing that by
// its lowest stop in the return; orders with neither go last. So 13 (stop 1), 12 (2), 11 (5) and
// 14 become 1 to 4, while order 15 on load 200 keeps 7.
TEST_F(Loads, AjustaSequenciaPedidosRenumbersOneLoad) {
  auto a = connect();
  a->exec("begin");
  a->exec(kRetornos);
  // Load 300: orders 11 (own 5), 12 (own 2), 13 (stop 1 in the return), 14 (nothing); 15 sits on load 200.
  a->exec(R"SQL(
    insert into orvex_ven.romaneio (sequencial_romaneio, codigo_empresa) values (300, 1);
    insert into orvex_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, ordem_carregamento) values
      (11, 1, 1, 300, 5), (12, 1, 1, 300, 2), (13, 1, 1, 300, null), (14, 1, 1, 300, null), (15, 1, 1, 200, 7);
    insert into orvex_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, id_retorno_roteirizador, ordem_carregamento, sequencial_pedido)
      values (50, 20, 9, 13), (51, 20, 1, 13);
  )SQL");
  // Only the load passed in is renumbered.
  a->exec("call orvex_ven.pkg_romaneio_ajusta_sequencia_pedidos($1)", {"300"});
  EXPECT_EQ(a->text("select string_agg(sequencial_pedido || ':' || ordem_carregamento, ' ' order by sequencial_pedido) "
                    "from orvex_ven.pedido where sequencial_pedido >= 11"),
            "11:3 12:2 13:1 14:4 15:7");
  a->exec("rollback");
}

// ------------------------------------------------------------------ demo data

struct DemoTag { static constexpr const char* name = "demo"; };
using DemoData = DbSuite<DemoTag>;

// Pinned before generation so that dates derived from the server date repeat from run to run.
const char* kPinnedNow = "2024-03-15 14:20:00";

// Hashes the text form of every row of four tables in key order, so equal hashes mean equal data.
// If any table is empty, string_agg gives NULL, the concatenation becomes NULL and text() returns
// "<null>".
const char* kChecksum = R"SQL(
select md5((select string_agg(p::text, '|' order by sequencial_pedido) from orvex_ven.pedido p) ||
           (select string_agg(i::text, '|' order by sequencial_item_pedido) from orvex_ven.item_pedido i) ||
           (select string_agg(c::text, '|' order by codigo_cliente) from orvex_fin.cliente c) ||
           (select string_agg(e::text, '|' order by codigo_equipamento) from orvex_fro.equipamento e)))SQL";

// Generates once per database, always with the server date pinned in this session.
std::string generate(Conn& c, const char* seed) {
  // Pinning happens on every call, even when the data already exists, so the session date matches
  // the one used for generation.
  c.exec("call orvex.fixa_sysdate($1)", {kPinnedNow});
  // Data is generated only when there is no company yet. A second call on the same database keeps
  // the first seed's data.
  if (c.number("select count(*) from orvex_fis.empresa") == 0) c.exec("call orvex_demo.gera_dados($1, 200)", {seed});
  return c.text(kChecksum);
}

// Keeps only the digits. Fourteen digits are checked as a CNPJ and eleven as a CPF; any other
// length is invalid.
bool validCnpjOrCpf(const std::string& formatted) {
  std::string d;
  for (char ch : formatted)
    if (ch >= '0' && ch <= '9') d += ch;
  auto check = [&](size_t n, int firstWeight, bool cnpj) {
    int sum = 0;
    for (size_t k = 0; k < n; ++k) {
      // CNPJ weights cycle from 9 down to 2. For firstWeight 5 they run 5, 4, 3, 2, 9, 8, 7, 6, 5,
      // 4, 3, 2. CPF weights fall by one from firstWeight, so 10 down to 2 for the first check
      // digit.
      int w = cnpj ? ((firstWeight - int(k) - 2 + 8) % 8) + 2 : firstWeight - int(k);
      sum += (d[k] - '0') * w;
    }
    int r = sum % 11;
    // For a CNPJ, a remainder of 0 or 1 gives digit 0, else 11 minus the remainder. For a CPF, sum
    // times 10 modulo 11 is taken, with 10 folded to 0. The first known CPF below sums to 295, and
    // 2950 mod 11 is 2, which matches its first check digit.
    int dv = cnpj ? (r < 2 ? 0 : 11 - r) : ((sum * 10) % 11) % 10;
    return d[n] - '0' == dv;
  };
  // The second check digit covers the first, so it uses one more digit and a starting weight one
  // higher.
  if (d.size() == 14) return check(12, 5, true) && check(13, 6, true);
  if (d.size() == 11) return check(9, 10, false) && check(10, 11, false);
  return false;
}

// Databases seeded alike must hash alike, and a different seed must change the hash.
TEST_F(DemoData, SameSeedSameDataAndValidTaxNumbers) {
  // Both extra databases are dropped when the test ends. Their tags keep them apart from this
  // suite's own database.
  TempDb other("demo2");
  TempDb third("demo3");
  auto a = connect();
  Conn b(other.name());
  Conn c(third.name());
  std::string first = generate(*a, "42");
  EXPECT_EQ(generate(b, "42"), first);
  EXPECT_NE(generate(c, "43"), first);

  // Known numbers first, so that the checker itself is checked.
  EXPECT_TRUE(validCnpjOrCpf("11.222.333/0001-81"));
  EXPECT_FALSE(validCnpjOrCpf("11.222.333/0001-82"));
  EXPECT_TRUE(validCnpjOrCpf("529.982.247-25"));
  EXPECT_FALSE(validCnpjOrCpf("529.982.247-26"));
  auto r = a->run("select cgc from orvex_fin.cliente union all select cgc from orvex_fis.empresa "
                  "union all select cnpj_cpf from orvex_fro.proprietario where cnpj_cpf is not null");
  ASSERT_TRUE(r->ok());
  // More than 100 numbers ensures the loop below checks generated data and not an almost empty
  // table.
  ASSERT_GT(r->rows(), 100);
  for (int i = 0; i < r->rows(); ++i) EXPECT_TRUE(validCnpjOrCpf(*r->at(i))) << *r->at(i);
}

// The order lists of the screen, in plain SQL, over the default period (30 days to the server date).
const char* kListas = R"SQL(
with par as (select p.*, (orvex.sysdate()::date - 30)::timestamp as di, orvex.sysdate()::date::timestamp as df from orvex_ven.parametros p),
cand as (
  select ped.*, par.roteirizar_pedidos as rp, c.sequencial_tipo_cliente
    from orvex_ven.pedido ped
    join par on par.codigo_empresa = ped.codigo_empresa
    join orvex_fin.cliente c on c.codigo_cliente = coalesce(ped.codigo_cliente_remessa, ped.codigo_cliente)
    join orvex_mat.estado est on est.uf = c.uf
    join orvex_fin.representante r on r.codigo_representante = ped.codigo_representante
   where case par.roteirizar_pedidos_filtro when 'F' then ped.data_faturamento when 'E' then ped.data_emissao
                                            when 'T' then ped.data_entrega end between par.di and par.df
     and exists (select 1 from orvex_ven.item_pedido it where it.sequencial_pedido = ped.sequencial_pedido and it.rotulo is null)),
aguardando as (
  select * from cand where fechado = 1 and situacao = rp and situacao not in ('C', 'R')
     and not exists (select 1 from orvex_ven.pedido_integracao pi where pi.sequencial_pedido = cand.sequencial_pedido))
select e.codigo_empresa, p.layout_exportacao_dados,
  (select count(*) from aguardando a where a.codigo_empresa = e.codigo_empresa and coalesce(a.situacao_sintegra, 'N') <> 'B'
      and exists (select 1 from orvex_ven.categoria_pedido cp where cp.sequencial_categoria_pedido = a.sequencial_categoria_pedido)
      and exists (select 1 from orvex_fin.tipo_cliente tc where tc.sequencial_tipo_cliente = a.sequencial_tipo_cliente)),
  (select count(*) from aguardando a where a.codigo_empresa = e.codigo_empresa and a.situacao_sintegra = 'B'),
  (select count(*) from cand where cand.codigo_empresa = e.codigo_empresa
      and exists (select 1 from orvex_ven.pedido_integracao pi where pi.sequencial_pedido = cand.sequencial_pedido
                     and pi.situacao_integracao = 'E')),
  (select count(*) from cand where cand.codigo_empresa = e.codigo_empresa and cand.situacao = 'C'
      and exists (select 1 from orvex_ven.pedido_integracao pi where pi.sequencial_pedido = cand.sequencial_pedido
                     and pi.situacao_integracao = 'E')),
  (select count(*) from orvex_ven.retorno_roteirizador rr, par where par.codigo_empresa = e.codigo_empresa
      and rr.codigo_empresa = e.codigo_empresa and date_trunc('day', rr.data_importacao) between par.di and par.df),
  orvex.permissao_empresa(e.codigo_empresa)
from orvex_fis.empresa e join orvex_ven.parametros p on p.codigo_empresa = e.codigo_empresa
order by 1)SQL";

// kListas must return one row per company, five in all, and every list must be non-empty. Columns
// 2 to 6 are pending, inconsistent, sent, sent then cancelled, and imported returns; column 7 is
// the permission.
TEST_F(DemoData, EveryListHasRowsForEveryCompany) {
  auto a = connect();
  generate(*a, "7");
  auto r = a->run(kListas);
  // Prints the server's error, since kListas is long enough that a bare failure would say little.
  ASSERT_TRUE(r->ok()) << PQresultErrorMessage(r->r);
  ASSERT_EQ(r->rows(), 5);
  for (int i = 0; i < r->rows(); ++i) {
    SCOPED_TRACE("empresa " + *r->at(i, 0));
    EXPECT_EQ(*r->at(i, 1), *r->at(i, 0));  // company n works with layout n
    EXPECT_GT(std::stol(*r->at(i, 2)), 0) << "pendentes";
    EXPECT_GT(std::stol(*r->at(i, 3)), 0) << "inconsistentes";
    EXPECT_GT(std::stol(*r->at(i, 4)), 0) << "enviados";
    EXPECT_GT(std::stol(*r->at(i, 5)), 0) << "enviados depois cancelados";
    EXPECT_GT(std::stol(*r->at(i, 6)), 0) << "roteirizados";
    EXPECT_EQ(*r->at(i, 7), "1") << "permissao";
  }
  // The three plate spellings are all there.
  EXPECT_EQ(a->number("select count(distinct case when numero_placa like '%-%' then 1 when numero_placa like '% %' then 2 else 3 end) "
                      "from orvex_fro.equipamento"), 3);
  // An undo of a generated return is refused when its load is shipped, and done otherwise.
  a->exec("call orvex_ven.pkg_romaneio_desfazer_roteirizados(12)");
  // The refused return keeps its row, with the reason stored.
  EXPECT_EQ(a->number("select count(*) from orvex_ven.retorno_roteirizador where id_retorno_roteirizador = 12 and inconsistencias is not null"), 1);
  a->exec("call orvex_ven.pkg_romaneio_desfazer_roteirizados(11)");
  // The accepted undo deletes the return row itself.
  EXPECT_EQ(a->number("select count(*) from orvex_ven.retorno_roteirizador where id_retorno_roteirizador = 11"), 0);
}

}  // namespace
