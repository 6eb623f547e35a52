#pragma once

#include <QStringList>

namespace rot::cli {

// One function per command word; each takes the words after it and returns
// the exit status. Usage errors are thrown as UsageError.
int exportCommand(const QStringList &arguments);
int initialLoadCommand(const QStringList &arguments);
int importCommand(const QStringList &arguments);
int tripCommand(const QStringList &arguments);
int cnpjCommand(const QStringList &arguments);
int cepCommand(const QStringList &arguments);
int consoleCommand(const QStringList &arguments);

} // namespace rot::cli
