#pragma once

#include <QString>
#include <functional>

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
    // Commits on a worker thread and calls `meanwhile` every few milliseconds on this one until
    // the commit ends, so a window can repaint through a long commit's writes and syncs. The
    // caller must not use the connection from `meanwhile`. A failure is thrown here.
    void commit(const std::function<void()>& meanwhile);

private:
    Database& m_database;
    QString m_savepoint; // empty for the outermost transaction
    bool m_open = true;
};

} // namespace corvalith
