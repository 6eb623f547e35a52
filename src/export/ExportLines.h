#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

namespace rot::db {
class DataSet;
}

namespace rot {

// The named columns of an opened data set, looked up once, read as the data
// set renders them (the ordinary value-to-text conversion).
class ColumnText {
public:
    ColumnText(const db::DataSet &rows, std::initializer_list<const char *> fields);
    QString operator()(int row, int field) const;

private:
    const db::DataSet &m_rows;
    std::vector<int> m_columns;
};

// The client line of the Roadnet and PathFind files (237 characters) from a
// row of a client query; Roadnet writes the coordinates with ',' for '.'.
class ClientLine {
public:
    enum class Coordinates { AsGiven, CommaDecimals };
    ClientLine(const db::DataSet &rows, Coordinates coordinates);
    QString operator()(int row) const;

private:
    ColumnText m_text;
    Coordinates m_coordinates;
};

} // namespace rot
