#pragma once

// Load 900 of the trip fixture, run on by the program: the server's clock fixed
// for every session, company 1 the user's, PathFind the platform unless told.
#include "cli/ProgramRun.h"
#include "monitoring/TripFixture.h"

namespace rot::test {

class TripProgramFixture : public TripFixture {
protected:
    void SetUp() override
    {
        TripFixture::SetUp();
        db.exec(QStringLiteral("ALTER DATABASE \"%1\" SET orvex.sysdate_fixa = '2024-03-15 14:20:00';"
                               "insert into orvex.usuario_empresa values (session_user, 1) on conflict do nothing")
                    .arg(db.name()));
        provider("P");
    }
};

} // namespace rot::test
