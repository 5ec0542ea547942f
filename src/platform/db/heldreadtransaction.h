#pragma once
// HeldReadTransaction: for benchmarks only. Holds one read transaction open on a table's own
// connection for its lifetime, so that a benchmark can time the table's reads without SQLite's
// file locking, against raw SQLite in a read transaction of its own. Production code never holds
// one: while it lives, no other process can post to the file. Private to the data layer's
// benchmarks; nothing in the module uses it.

namespace db {

class Table;

class HeldReadTransaction {
public:
    // table must be open, in browse state, and stay open until the transaction ends. Throws
    // EDBEngineError when the file cannot be read.
    explicit HeldReadTransaction(Table& table);
    ~HeldReadTransaction(); // ends the transaction, writing nothing
    HeldReadTransaction(const HeldReadTransaction&) = delete;
    HeldReadTransaction& operator=(const HeldReadTransaction&) = delete;

private:
    Table& m_table;
};

} // namespace db
