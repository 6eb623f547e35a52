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
    // A value the installation must give: when it is missing because the file
    // was refused, the refusal is thrown (rot::Error) instead of an empty text.
    static QString required(const QString &name);

    // Why the settings file cannot be used, in words; empty when it can, or when
    // none is named and the usual one is absent. A named file that is missing is
    // refused, and so, on Unix, is one holding a password that others can read
    // (as libpq refuses such a ~/.pgpass): its values are then never read.
    static QString fileProblem();
};

} // namespace rot
