#pragma once

#include "refdata/ConversionType.h"

#include <QString>
#include <QVariantList>
#include <functional>

namespace corvalith {

class DataFolderDatabases;

// The names the conversion window lists, read from the master database in ascending order
// (one per distinct name, without regard to case), each with its converted mark: whether the
// working database holds a matching row. Opens each file once per fill, read-only.
class ConversionListQuery {
public:
    // One listed name; called as each is read.
    using Entry = std::function<void(const QString& name, bool converted)>;

    explicit ConversionListQuery(DataFolderDatabases& databases) : m_databases(databases) {}

    // The makers of a type; for type 3 the condenser makers.
    void makers(ConversionType type, const Entry& entry);
    // The coil makers of the ACCoil rows of a condenser maker; opened runs once both files are
    // open, before the first name.
    void coilMakers(const QString& condenser, const Entry& entry,
                    const std::function<void()>& opened = {});

private:
    void list(const QString& workingFile, const QString& names, const QVariantList& parameters,
              const QString& test, const Entry& entry, const std::function<void()>& opened);

    DataFolderDatabases& m_databases;
};

} // namespace corvalith
