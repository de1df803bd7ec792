#include "data/Transaction.h"

#include "data/Database.h"
#include "data/Sqlite.h"
#include "data/SqliteError.h"

#include <atomic>
#include <chrono>
#include <future>

namespace corvalith {

namespace {

// A file attached read-only cannot be write-locked, and BEGIN IMMEDIATE would try to.
bool hasReadOnlyAttachment(Database& database, sqlite3* db) {
    for (const Row& schema : database.rows(QStringLiteral("PRAGMA database_list"))) {
        const QByteArray name = schema.text(QStringLiteral("name")).toUtf8();
        if (name != "main" && name != "temp" && sqlite3_db_readonly(db, name.constData()) == 1)
            return true;
    }
    return false;
}

} // namespace

Transaction::Transaction(Database& database) : m_database(database) {
    if (m_database.inTransaction()) {
        static std::atomic<int> counter{0};
        m_savepoint = QStringLiteral("sp%1").arg(++counter);
        m_database.execute(QStringLiteral("SAVEPOINT ") + m_savepoint);
    } else {
        // Takes the write lock at once, so a busy file fails here and not half-way through.
        // Beside a read-only attached file the first write takes it, before any change.
        const bool immediate = m_database.mode() == Database::Mode::ReadWrite &&
                               !hasReadOnlyAttachment(m_database, m_database.handle());
        m_database.execute(immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    }
}

Transaction::~Transaction() {
    if (!m_open)
        return;
    try {
        if (m_savepoint.isEmpty()) {
            // A failed statement may have ended the transaction already.
            if (m_database.inTransaction())
                m_database.execute(QStringLiteral("ROLLBACK"));
        } else {
            m_database.execute(QStringLiteral("ROLLBACK TO ") + m_savepoint);
            m_database.execute(QStringLiteral("RELEASE ") + m_savepoint);
        }
    } catch (...) {
        // A destructor must not throw; the engine rolls back an unfinished transaction at close.
    }
}

void Transaction::commit() {
    if (!m_open)
        return;
    m_database.execute(m_savepoint.isEmpty() ? QStringLiteral("COMMIT")
                                             : QStringLiteral("RELEASE ") + m_savepoint);
    m_open = false;
}

void Transaction::commit(const std::function<void()>& meanwhile) {
    if (!meanwhile) {
        commit();
        return;
    }
    std::future<void> committed = std::async(std::launch::async, [this] { commit(); });
    while (committed.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        meanwhile();
    committed.get();
}

} // namespace corvalith
