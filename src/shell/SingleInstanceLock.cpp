#include "shell/SingleInstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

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

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString& dataFolder) {
    const QByteArray folderKey =
        QCryptographicHash::hash(QDir::cleanPath(dataFolder).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    m_path = runtimeFolder() + QStringLiteral("/corvalith-%1-%2.lock")
                                   .arg(static_cast<qulonglong>(::getuid()))
                                   .arg(QString::fromLatin1(folderKey));
    m_lock = std::make_unique<QLockFile>(m_path);
    // Never stale by age: only a lock whose process is gone is taken over.
    m_lock->setStaleLockTime(0);
}

SingleInstanceLock::~SingleInstanceLock() = default;

bool SingleInstanceLock::tryAcquire() {
    return m_lock->isLocked() || m_lock->tryLock(0);
}

} // namespace corvalith
