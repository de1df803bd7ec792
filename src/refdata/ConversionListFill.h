#pragma once

#include "refdata/ConversionType.h"

#include <QString>

namespace corvalith {

class CommandLock;
class DataFolderDatabases;
class Error;
struct ConversionControls;

// Fills the conversion window's lists from the master database with their converted marks,
// repainting as it goes. A failure ends the fill, keeps the rows added so far and says why.
class ConversionListFill {
public:
    ConversionListFill(ConversionControls& controls, DataFolderDatabases& databases,
                       CommandLock& lock);

    // The lists of a type: its names under the busy pointer with drawing suspended; for
    // type 3 the condenser makers, the maker list left empty.
    void fillType(ConversionType type);
    // The coil makers of the condenser maker in the condenser list's current row.
    void fillCoilMakers();

    // The message of a failed fill.
    static QString failureMessage(const Error& error, const QString& dataFolder);

private:
    void placeLists(ConversionType type);

    ConversionControls& c;
    DataFolderDatabases& m_databases;
    CommandLock& m_lock;
};

} // namespace corvalith
