#pragma once

#include <QString>

namespace corvalith {

// Why a file of a folder cannot be written when the folder or the file itself forbids it: one
// text, naming both, for every write the program makes there.
class UnwritableFile {
public:
    // "" when the folder may be written and the file, if it is there, too.
    static QString problem(const QString& path);
};

} // namespace corvalith
