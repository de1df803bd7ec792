/*
 * Writes a whole byte array to an open file and returns the reason of a failure as text.
 */
#include "core/FileBytes.h"

#include <QFileDevice>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace corvalith {

QString FileBytes::writeAll(QFileDevice& file, const QByteArray& bytes) {
#ifdef Q_OS_UNIX
    const int handle = file.handle();
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(handle, data, size_t(left));
        if (written < 0) {
            // A signal came before any byte was written: the same bytes are tried again.
            if (errno == EINTR)
                continue;
            return QString::fromLocal8Bit(std::strerror(errno));
        }
        // After a short write the rest follows, and a lasting cause then shows in errno.
        data += written;
        left -= written;
    }
    return QString();
#else
    if (file.write(bytes) == bytes.size() && file.flush())
        return QString();
    return file.errorString();
#endif
}

} // namespace corvalith
