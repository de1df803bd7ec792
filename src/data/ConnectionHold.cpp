/*
 * Keeps SQLite connections and query rows for one thread, keyed by cleaned absolute path. The
 * outermost ConnectionHold publishes itself in t_hold; keep() stores a connection there, find()
 * returns it while the path still names the same file, and heldFor() gives access to its rows.
 */
#include "data/ConnectionHold.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace corvalith {

namespace {

thread_local ConnectionHold* t_hold = nullptr;

QString key(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

ConnectionHold::ConnectionHold() {
    if (!t_hold)
        t_hold = this;
}

ConnectionHold::~ConnectionHold() {
    if (t_hold == this)
        t_hold = nullptr;
}

QString ConnectionHold::identity(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return QStringLiteral("%1:%2").arg(info.st_dev).arg(info.st_ino);
}

std::shared_ptr<sqlite3> ConnectionHold::find(const QString& path) {
    if (!t_hold)
        return {};
    const auto held = t_hold->m_held.constFind(key(path));
    if (held == t_hold->m_held.cend())
        return {};
    // A failed stat, now or at keep(), counts as a replaced file; the test for empty stops two
    // failures from matching.
    if (held->identity.isEmpty() || held->identity != identity(path)) {
        t_hold->m_held.erase(held);
        return {};
    }
    return held->connection;
}

// The pointer leads into m_held, so a later keep() or find() can invalidate it.
ConnectionHold::Held* ConnectionHold::heldFor(const QString& path, const sqlite3* connection,
                                              qint64 dataVersion) {
    if (!t_hold)
        return nullptr;
    const auto held = t_hold->m_held.find(key(path));
    if (held == t_hold->m_held.end() || held->connection.get() != connection)
        return nullptr;
    // Just the rows are outdated here; the connection stays usable.
    if (held->dataVersion != dataVersion) {
        held->rows.clear();
        held->dataVersion = dataVersion;
    }
    return &*held;
}

void ConnectionHold::keep(const QString& path, std::shared_ptr<sqlite3> connection) {
    if (!t_hold)
        return;
    Held held;
    held.connection = std::move(connection);
    held.identity = identity(path);
    t_hold->m_held.insert(key(path), std::move(held));
}

} // namespace corvalith
