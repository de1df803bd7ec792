#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace corvalith {

// One row of utilitydata: the name and the ten values as stored (texts), in the order of
// UtilityTable::valueFields().
struct UtilityRecord {
    qint64 rowId = 0;
    QString utility;
    QStringList values;
};

} // namespace corvalith
