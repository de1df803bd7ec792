#pragma once

#include <QString>

namespace corvalith {

class SingleInstanceLock;

// The standard data folder of this platform: the Windows rule there, the user's data folder
// elsewhere.
QString standardDataFolder();

// Refuses a second running copy on the same data folder: shows "You cannot run more than one
// instance of the Corvalith program at once." and returns false without touching any file.
// Otherwise fixes the data folder of the run (CurrentDataFolder) and returns true; the lock
// must live as long as the run. A lock that cannot be made is told with its folder and cause,
// and the start goes on.
bool InitDataFolder(SingleInstanceLock& lock, const QString& dataFolder);

} // namespace corvalith
