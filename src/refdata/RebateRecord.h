#pragma once

#include <QString>
#include <QtGlobal>

namespace corvalith {

// One row of unitrebate, its values as stored (texts).
struct RebateRecord {
    qint64 rowId = 0;
    QString autonum;
    QString rebatename;
    QString unitType;
    QString seer;
    QString eer;
    QString hspf;
    QString afue;
    QString perc;
};

} // namespace corvalith
