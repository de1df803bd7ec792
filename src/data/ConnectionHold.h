#pragma once

#include <QHash>
#include <QString>
#include <memory>

struct sqlite3;

namespace corvalith {

// While one lives on this thread, the read-only opens of a file share one connection, so a
// command that runs many look-ups in a row opens each file once instead of at every look-up
// (an encrypted file's open reads and decrypts its schema anew). A hold made while another
// lives adds nothing. A file replaced on disk during the hold is opened afresh.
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
        QString identity; // the file's device and inode when it was opened
    };
    // The connection held for the file, or none (also when no hold lives).
    static std::shared_ptr<sqlite3> find(const QString& path);
    static void keep(const QString& path, std::shared_ptr<sqlite3> connection);
    static QString identity(const QString& path);

    QHash<QString, Held> m_held; // absolute path -> connection
};

} // namespace corvalith
