#pragma once

#include <QByteArray>
#include <QString>

namespace corvalith {

// Replaces a whole file in one step: the bytes go into a temporary copy beside it, which then
// takes the file's name, so a reader sees the old file or the new one, never half of one. The
// copies carry one fixed prefix, and every replacement first removes the copies that a killed
// writer left. Writers of this program take turns through a lock file beside the file, so a live
// writer's copy is never taken for a stale one.
class FileReplacement {
public:
    // False when the file could not be replaced (its folder is made when missing); the file is
    // then as it was.
    static bool replace(const QString& path, const QByteArray& bytes);
    // The name of the file's copies begin with this (the file's name, then ".corvalith-tmp-").
    static QString copyPrefix(const QString& path);
    // Whether a copy of the file lies beside it (a live writer's or a dead one's).
    static bool hasCopies(const QString& path);
};

} // namespace corvalith
