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
    // Writes the changes so far into the file ahead of the commit (the journal keeps the way
    // back), so the commit has less left to do. Nothing when another connection's read keeps the
    // file: the commit writes them then.
    void flush();

private:
    Database& m_database;
    QString m_savepoint; // empty for the outermost transaction
    bool m_open = true;
};

} // namespace corvalith
