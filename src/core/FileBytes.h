#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

namespace corvalith {

// Writing bytes so that a failure keeps its cause. QFileDevice takes a short write (a file-size
// limit, a disk with a few KiB left) as a success of fewer bytes and reports "Unknown error";
// a buffered write can even fail unseen inside QSaveFile::commit().
class FileBytes {
public:
    // Writes every byte straight to the open file's handle (open it Unbuffered). Empty when all
    // were written, else the system's reason ("No space left on device", "File too large").
    static QString writeAll(QFileDevice& file, const QByteArray& bytes);
};

} // namespace corvalith
