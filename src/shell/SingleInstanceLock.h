#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace corvalith {

// The refusal of a second running copy: a lock in the user's runtime folder, one per user and
// data folder. A copy that crashed leaves a stale lock, which the next start takes over.
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString& dataFolder);
    ~SingleInstanceLock();

    // False when another running copy holds the lock.
    bool tryAcquire();
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace corvalith
