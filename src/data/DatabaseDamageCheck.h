#pragma once

#include <QString>
#include <QStringList>

namespace corvalith {

class Database;

// The engine's quick check of a whole file (every page, every b-tree), run before the program
// relies on a file: damage found there is Error 3343 naming the file, and nothing is written.
// A file that passed is not checked again in this run.
class DatabaseDamageCheck {
public:
    // Quick: every page and b-tree. Full: the indexes against their tables too (Repair's).
    enum class Depth { Quick, Full };

    // What the check finds wrong; empty when the file is sound.
    static QStringList problems(Database& database, Depth depth = Depth::Quick);
    // Error 3343 naming the file, with the advice to use Repair, unless the check finds nothing.
    static void require(Database& database);
    // require(), the first time in this run for this file.
    static void requireOnce(Database& database);
    // Records a file as sound for this run, after a fuller check made by the caller.
    static void passed(const QString& path);
};

} // namespace corvalith
