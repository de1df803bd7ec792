#include "shell/SingleInstanceLock.h"

#include "core/FileBytes.h"
#include "data/UnwritableFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace corvalith {

namespace {

QString runtimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) {
        return runtime;
    }
    return QDir::tempPath();
}

QString lockPathFor(const QString& dataFolder) {
    const QString user = QString::number(static_cast<qulonglong>(::getuid()));
    const QFileInfo folder(dataFolder);
    if (folder.isDir())
        return QDir(folder.canonicalFilePath())
            .filePath(QStringLiteral(".corvalith-%1.lock").arg(user));
    const QByteArray folderKey =
        QCryptographicHash::hash(QDir::cleanPath(folder.absoluteFilePath()).toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return runtimeFolder() +
           QStringLiteral("/corvalith-%1-%2.lock").arg(user, QString::fromLatin1(folderKey));
}

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString& dataFolder)
    : m_path(lockPathFor(dataFolder)), m_lock(std::make_unique<QLockFile>(m_path)) {
    // A running copy's lock is never stale: the system's lock on the open file guards it
    // beyond this age. Only a dead or never finished one goes.
    m_lock->setStaleLockTime(StaleMs);
}

SingleInstanceLock::~SingleInstanceLock() = default;

SingleInstanceLock::Outcome SingleInstanceLock::acquire() {
    m_problem.clear();
    if (m_lock->isLocked() || m_lock->tryLock(0))
        return Outcome::Acquired;
    if (m_lock->error() == QLockFile::LockFailedError) {
        // The lock itself takes over one left by a copy that is gone, or an empty or unreadable
        // one past the stale time; what it keeps is a running copy's, or one it cannot remove.
        if (heldByLivingProcess())
            return Outcome::HeldByRunningCopy;
    }
    m_problem = whyNotMade();
    return Outcome::CannotBeMade;
}

bool SingleInstanceLock::heldByLivingProcess() const {
    qint64 pid = 0;
    QString host;
    QString program;
    if (!m_lock->getLockInfo(&pid, &host, &program)) {
        // Empty or unreadable: a copy that is making it now, unless it is older than that takes.
        const QDateTime changed = QFileInfo(m_path).lastModified();
        return changed.isValid() && qAbs(changed.msecsTo(QDateTime::currentDateTime())) <= StaleMs;
    }
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true; // a copy on another machine sharing the folder: it cannot be asked
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

QString SingleInstanceLock::whyNotMade() const {
    static const QString NotMade = QStringLiteral(
        "The lock that keeps a second copy of the program from this data folder cannot be made");
    // A folder that cannot be written keeps even a gone copy's lock: that is the cause to tell.
    const QString unwritable = UnwritableFile::problem(m_path);
    if (!unwritable.isEmpty())
        return NotMade + QStringLiteral(". ") + unwritable;
    const QString folder = QDir::toNativeSeparators(QFileInfo(m_path).absolutePath());
    QString cause;
    if (QFileInfo::exists(m_path)) {
        cause = QStringLiteral("the lock file '%1' is left by a copy that is gone and cannot be "
                               "removed")
                    .arg(QDir::toNativeSeparators(m_path));
    } else {
        // The lock does not tell the system's reason; a file made the same way does.
        QFile probe(m_path + QStringLiteral(".probe"));
        if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            cause = probe.errorString();
        } else {
            cause = FileBytes::writeAll(probe, QByteArray::number(qint64(::getpid())) + '\n');
            probe.remove();
        }
        if (cause.isEmpty())
            cause = QStringLiteral("unknown cause");
    }
    return NotMade + QStringLiteral(" in '%1': %2.").arg(folder, cause);
}

} // namespace corvalith
