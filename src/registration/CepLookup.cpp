/*
 * Looks a postal code up through the CepService, keeps the first result and makes sure its city
 * and code exist in the ERP's tables. Consulta resets the previous result and reason, then calls
 * the service with an authentication hash and a session text. Both are built from the database on
 * every call. It copies the first result into m_dados and then runs SincronizaTabelas, which reads
 * only m_dados, so m_dados must be filled before that call. pesquisaEndereco sends an address
 * search with the same two values and lets its errors raise.
 */
#include "registration/CepLookup.h"

#include "host/DatabaseRoutines.h"
#include "platform/base/Account.h"
#include "platform/base/Error.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "registration/CadastroAnswer.h"

#include <QCryptographicHash>

namespace rot::registration {

QString CepLookup::hashAutenticacao(db::Database &db)
{
    // The one-row derived table with a LEFT JOIN makes the query return exactly one row, holding
    // the database name, even when no company matches the current company code.
    db::Query q(db, QStringLiteral(
        "SELECT CURRENT_DATABASE() BANCO, ORVEX.SO_NUMERO(E.CGC) CNPJ"
        "  FROM (SELECT 1) X LEFT JOIN ORVEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = ORVEX.PKG_ORVEX_GET_EMPRESA()"));
    q.open();
    const QString text = q.value(0, 0).toText() + q.value(0, 1).toText();
    // The text hashed is the two values joined with nothing between them: database "x" and CNPJ
    // digits "123" hash the text "x123". The hex digest is ASCII, so reading it as Latin-1 keeps
    // it unchanged.
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString CepLookup::informacaoSessao(db::Database &db)
{
    // The workstation's user is known here, not on the server.
    const QString usuario = operatingSystemUser();
    // COALESCE puts 'local' where the server or client address is null, so the text is never cut
    // short. The OS user is bound as a parameter rather than spliced into the SQL.
    db::Query q(db, QStringLiteral(
        "SELECT 'SR:' || COALESCE(HOST(INET_SERVER_ADDR()), 'local') || ' CL:' || COALESCE(HOST(INET_CLIENT_ADDR()), 'local')"
        " || ' DB:' || CURRENT_DATABASE() || ' U:' || :OS_USER || ' UC:' || SESSION_USER INFO"));
    q.setParam(QStringLiteral("OS_USER"), usuario);
    q.open();
    return q.value(0, 0).toText();
}

int CepLookup::Consulta(const QString &pCEP)
{
    // Both are cleared first, so after a -1 Dados is empty and failureReason describes only the
    // latest call.
    m_dados = TDadosCEP();
    m_failureReason.clear();
    try {
        QString cep = pCEP;
        // Precondition: pCEP has '-' at index 5. Removing that one character turns "01310-100"
        // into the eight digits the service expects, "01310100".
        cep.remove(5, 1);
        const std::vector<CepStruct> achados =
            m_service.ConsultaCep(hashAutenticacao(m_db), cep, informacaoSessao(m_db));
        if (achados.empty())
            return -1;
        // Only the first result is used, even when the service returns several.
        const CepStruct &primeiro = achados.front();
        m_dados.CodigoMunicipio = primeiro.cod_munic;
        // The hyphen is put back so the code matches the form that SincronizaTabelas looks up and
        // stores.
        m_dados.CEP = formatCep(primeiro.cep);
        m_dados.Endereco = primeiro.endereco;
        m_dados.UF = primeiro.uf;
        m_dados.Municipio = primeiro.nome_munic;
        m_dados.Bairro = primeiro.bairro;
        // Failures here, such as a non-numeric cod_munic, are caught below and give 9. In that
        // case Dados still holds the service's values.
        SincronizaTabelas();
        return 0;
    } catch (const db::ConnectionLost &) {
        throw; // not a failure of the service
    } catch (const std::exception &error) {
        // Every other exception, whether from the service, the network or the synchronisation,
        // ends as 9 with its message kept.
        m_failureReason = messageOf(error);
        return 9;
    }
}

// Finds the city by state and name. If it is absent, the city is inserted with a new sequence
// value used as both ID_CIDADE and CODIGO. The postal code is inserted only if it is absent. The
// city step runs first, so a city can be added even when the code already exists.
void CepLookup::SincronizaTabelas()
{
    db::Query cidade(m_db, QStringLiteral("SELECT ID_CIDADE FROM ORVEX_FIN.CIDADE WHERE UF = :UF AND DESCRICAO = :DESCRICAO"));
    cidade.setParam(QStringLiteral("UF"), m_dados.UF);
    cidade.setParam(QStringLiteral("DESCRICAO"), m_dados.Municipio);
    cidade.open();
    if (cidade.recordCount() > 0) {
        m_dados.IDCidade = cidade.value(0, 0).toDouble();
    } else {
        // The IBGE code is checked before a sequence value is taken, so a non-numeric code
        // consumes no id and inserts nothing.
        bool numero = false;
        const double ibge = m_dados.CodigoMunicipio.toDouble(&numero);
        if (!numero)
            throw Error(QStringLiteral("cod_munic \"%1\" is not a number").arg(m_dados.CodigoMunicipio));
        m_dados.IDCidade = ProximoSequencial(m_db, QStringLiteral("ORVEX_FIN.SQ_CIDADE"));
        db::Query insere(m_db, QStringLiteral(
            "INSERT INTO ORVEX_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)"
            " VALUES (:ID_CIDADE, :ID_CIDADE, :DESCRICAO, :UF, :CODIGO_MUNICIPIO_IBGE)"));
        insere.setParam(QStringLiteral("ID_CIDADE"), m_dados.IDCidade);
        insere.setParam(QStringLiteral("DESCRICAO"), m_dados.Municipio);
        insere.setParam(QStringLiteral("UF"), m_dados.UF);
        insere.setParam(QStringLiteral("CODIGO_MUNICIPIO_IBGE"), ibge);
        insere.exec();
    }
    // The lookup uses the exact formatted code, for example "01310-100".
    db::Query cep(m_db, QStringLiteral("SELECT CEP FROM ORVEX_FIN.CEP WHERE CEP = :CEP"));
    cep.setParam(QStringLiteral("CEP"), m_dados.CEP);
    cep.open();
    if (cep.recordCount() > 0)
        return;
    db::Query insere(m_db, QStringLiteral(
        "INSERT INTO ORVEX_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES (:CEP, :LOGRADOURO, :CODIGO_CIDADE, :BAIRRO)"));
    insere.setParam(QStringLiteral("CEP"), m_dados.CEP);
    insere.setParam(QStringLiteral("LOGRADOURO"), m_dados.Endereco);
    insere.setParam(QStringLiteral("CODIGO_CIDADE"), m_dados.IDCidade);
    insere.setParam(QStringLiteral("BAIRRO"), m_dados.Bairro);
    insere.exec();
}

// Unlike Consulta, nothing is caught here, and nothing is written to the tables.
std::vector<CepStruct> CepLookup::pesquisaEndereco(const QString &endereco, const QString &bairro,
                                                   const QString &municipio, const QString &uf, int limite)
{
    return m_service.ConsultaEndereco(hashAutenticacao(m_db), endereco, bairro, municipio, uf, limite,
                                      informacaoSessao(m_db));
}

} // namespace rot::registration
