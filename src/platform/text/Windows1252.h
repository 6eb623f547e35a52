#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The workstation's ANSI code page of the export and return files.
namespace rot::Windows1252 {

// A character the code page cannot hold is written as '?', one per character
// (a pair of surrogates included).
QByteArray encode(QStringView text);
void encodeAppend(QStringView text, QByteArray &out);

// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// come back as U+FFFD.
QString decode(QByteArrayView bytes);

} // namespace rot::Windows1252
