#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace corvalith {

// The refusal of a second running copy: one lock per user and data folder, kept in the data
// folder itself (found by its canonical path), so a copy that reaches the folder through a
// symbolic link or with another runtime folder meets the same lock. Only a folder that does not
// exist is locked in the user's runtime folder instead. A lock left by a copy that is gone, or
// an empty or unreadable one older than a few seconds (a copy killed while making it), is taken
// over.
class SingleInstanceLock {
public:
    enum class Outcome {
        Acquired,
        HeldByRunningCopy,
        CannotBeMade, // see problem()
    };

    explicit SingleInstanceLock(const QString& dataFolder);
    ~SingleInstanceLock();

    // Asking again while held keeps the lock.
    Outcome acquire();
    QString lockFilePath() const { return m_path; }
    // Why the lock cannot be made: its folder and the system's reason.
    QString problem() const { return m_problem; }

    static constexpr int StaleMs = 5000;

private:
    bool heldByLivingProcess() const;
    QString whyNotMade() const;

    QString m_path;
    QString m_problem;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace corvalith
