#pragma once

#include <QString>

namespace corvalith {

class Database;

// A transaction on a Database that rolls back unless commit() was called. Nested guards become
// savepoints of the outer transaction.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& m_database;
    QString m_savepoint; // empty for the outermost transaction
    bool m_open = true;
};

} // namespace corvalith
