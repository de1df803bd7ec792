#pragma once

#include "data/Row.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

struct sqlite3;

namespace corvalith {

// While one lives on this thread, the read-only opens of a file share one connection, so a
// command that runs many look-ups in a row opens each file once instead of at every look-up
// (an encrypted file's open reads and decrypts its schema anew). A hold made while another
// lives adds nothing. A file replaced on disk during the hold is opened afresh. The rows of the
// queries asked through Database::heldRows are kept with the connection until the file changes.
class ConnectionHold {
public:
    ConnectionHold();
    ~ConnectionHold();
    ConnectionHold(const ConnectionHold&) = delete;
    ConnectionHold& operator=(const ConnectionHold&) = delete;

private:
    friend class Database;
    struct Held {
        std::shared_ptr<sqlite3> connection;
        QString identity;                      // the file's device and inode when it was opened
        qint64 dataVersion = -1;               // the file's data version the kept rows were read at
        QHash<QString, std::vector<Row>> rows; // query and its parameters -> rows
    };
    // The connection held for the file, or none (also when no hold lives).
    static std::shared_ptr<sqlite3> find(const QString& path);
    static void keep(const QString& path, std::shared_ptr<sqlite3> connection);
    // The rows kept for the query on the connection held for the file, read at that data
    // version; none when the connection is not the held one or the file changed since.
    static Held* heldFor(const QString& path, const sqlite3* connection, qint64 dataVersion);
    static QString identity(const QString& path);

    QHash<QString, Held> m_held; // absolute path -> connection
};

} // namespace corvalith
