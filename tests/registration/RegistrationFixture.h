#pragma once

#include "fixtures/Application.h"
#include "fixtures/SandboxServer.h"
#include "fixtures/TestDatabase.h"
#include "platform/net/HttpClient.h"
#include "screen/OrderRows.h"

#include <gtest/gtest.h>

namespace rot::test {

// A fresh database whose current company 1 (CNPJ 11.222.333/0001-81) reaches
// its NF-e middleware in the sandbox as group "GRUPO1", user "edoc".
class RegistrationFixture : public testing::Test, protected WithApplication {
protected:
    RegistrationFixture()
    {
        db.exec(QStringLiteral(
                    "update orvex_fis.empresa set cgc = '11.222.333/0001-81' where codigo_empresa = 1;"
                    "insert into orvex_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha)"
                    " values (1, '127.0.0.1', '%1', 'GRUPO1', 'edoc', 's3nh@:1');"
                    "call orvex.pkg_orvex_set_empresa(1)")
                    .arg(sandbox.port()));
        sandbox.configure("nfe", {{"accounts", {{{"grupo", "GRUPO1"}, {"user", "edoc"}, {"password", "s3nh@:1"}}}}});
    }

    // Middleware requests the sandbox received.
    size_t consultations() const
    {
        size_t n = 0;
        for (const RecordedRequest &r : sandbox.requests())
            n += r.path == QLatin1String("/ManagerAPIWeb/nfe/conscad");
        return n;
    }

    TestDatabase db;
    OrderRows rows{db};
    SandboxServer sandbox;
    net::HttpClient http;
};

} // namespace rot::test
