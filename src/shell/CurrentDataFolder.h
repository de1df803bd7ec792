#pragma once

#include <QString>

namespace corvalith {

// The data folder of this run: fixed once at start-up (InitDataFolder), or by a test's fixture.
class CurrentDataFolder {
public:
    static QString path();
    static void set(const QString& folder);
    // A file of the data folder by a name such as "\default.mdb" or "default.mdb".
    static QString file(const QString& name);
};

} // namespace corvalith
