#pragma once

#include "fixtures/QtPrinters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <ostream>

// Reads a written workbook back through an independent reader (xlrd for
// .xls, openpyxl for .xlsx) and returns its dump:
// {"sheets": [{"name", "widths": {column: characters}, "cells": [[row, column, kind, value, format]]}]}
QJsonObject readBack(const QString &path);

// Runs a reading tool of this machine and returns what it prints; throws when it fails.
QByteArray runReadBackTool(const QString &program, const QStringList &arguments);

// Runs one of the reader scripts beside this file with /usr/bin/python3 and returns what it prints.
QByteArray runReader(const QString &script, const QString &path);

inline void PrintTo(const QJsonValue &value, std::ostream *out)
{
    *out << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

inline void PrintTo(const QJsonArray &value, std::ostream *out)
{
    *out << QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString();
}
