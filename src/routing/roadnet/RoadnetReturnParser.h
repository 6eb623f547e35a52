#pragma once

#include "returns/ReturnFile.h"

#include <QCoreApplication>

namespace rot::routing {

// The Roadnet return file: a header line that is skipped, then one stop a line
// with eight ';'-ended fields (',' decimals); a change of route number starts a route.
class RoadnetReturnParser : public returns::ReturnParser {
    Q_DECLARE_TR_FUNCTIONS(rot::routing::RoadnetReturnParser)

public:
    RoadnetReturnParser();
    void line(QStringView text, int linha) override;
    void restart() override;

private:
    double m_rotaAnterior = 0;
};

} // namespace rot::routing
