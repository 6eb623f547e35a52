#pragma once

#include "returns/ReturnFile.h"

#include <QCoreApplication>

namespace rot::routing {

// The PathFind return file: fixed-width "HEADER" lines (the first exactly 90
// characters) each followed by its stops, '.' decimals; the trip-monitoring
// layout has its own stop columns. A first line that is no route header is
// refused with returns::HeaderRefused.
class PathFindReturnParser : public returns::ReturnParser {
    Q_DECLARE_TR_FUNCTIONS(rot::routing::PathFindReturnParser)

public:
    explicit PathFindReturnParser(bool monitoramento);
    void line(QStringView text, int linha) override;

private:
    bool m_monitoramento;
};

} // namespace rot::routing
