#pragma once

#include <QString>
#include <QStringList>

namespace corvalith {

// The fixed outside programs the program may start, by full path: no search path and no
// registry decide what runs.
class KnownPrograms {
public:
    static QStringList systemInformation();
    static QStringList calculator();
    // The first candidate that is an executable file; empty when none is.
    static QString firstInstalled(const QStringList& candidates);
};

} // namespace corvalith
