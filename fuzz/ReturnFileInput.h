#pragma once

#include "FuzzInput.h"
#include "returns/ReturnFile.h"
#include "routing/RoutingSystems.h"

#include <QTemporaryFile>

// A return file of the given layout: the input is written to a file and read as the import reads it.
inline int fuzzReturnFile(const uint8_t *data, size_t size, rot::returns::Roteirizador layout)
{
    QTemporaryFile file;
    if (!file.open() || file.write(fuzzBytes(data, size)) != qint64(size) || !file.flush())
        return 0;
    try {
        rot::returns::ReturnFileReader reader(file.fileName());
        rot::returns::parseReturnFile(reader, *rot::routing::returnParser(layout));
    } catch (const std::exception &) {
    }
    return 0;
}
