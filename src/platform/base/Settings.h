#pragma once

#include <QString>

namespace rot {

// Installation settings (service addresses, the library's own login, secrets).
// A setting NAME is read from the environment variable ROTEIRIZACAO_<NAME>, then
// from the [roteirizacao] group of the file named by ROTEIRIZACAO_CONFIG, or of
// ~/.config/roteirizacao/roteirizacao.ini.
class Settings {
public:
    static QString value(const QString &name, const QString &fallback = {});
};

} // namespace rot
