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

// Walks the rows of one item statement for all orders (qryRemessaItensPedido)
// alongside the orders in the same order: each call gives the rows of the next
// order's items, passing over items of orders the order list left out.
class OrderItems {
public:
    explicit OrderItems(const db::DataSet &items);
    struct Rows {
        int begin = 0;
        int end = 0;
    };
    Rows of(double pedido);

private:
    const db::DataSet &m_items;
    int m_pedidoColumn;
    int m_next = 0;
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
