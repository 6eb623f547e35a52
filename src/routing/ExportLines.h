#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

namespace rot::db {
class DataSet;
class Query;
} // namespace rot::db
namespace rot::ui {
class Progress;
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

// Walks the rows of one item statement for all orders (qryRemessaItensPedido),
// opened in batches, alongside the orders in the same order: each call hands
// the next order's item rows to write, fetching batches as it goes and passing
// over items of orders the order list left out. The order statements join the
// items, so every order they give has its rows in the item statement.
class OrderItems {
public:
    explicit OrderItems(db::Query &items);
    void of(double pedido, const std::function<void(int row)> &write);

private:
    // False once the statement has no row left.
    bool atRow();

    db::Query &m_items;
    int m_pedidoColumn;
    int m_next = 0;
};

// Calls write(row) for every row of a query opened in batches, in order, with
// the progress bar at the row's place among all of them.
void forEachRow(db::Query &rows, ui::Progress &progress, const std::function<void(int row)> &write);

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
