#pragma once

#include "form/SystemRecordField.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace corvalith {

// Where the job database keeps each part of a job: its six tables and the column of every
// system record field and comparison cell.
class JobSchema {
public:
    static constexpr int SpareField67 =
        SystemRecordField::spare67; // kept only in a new job's Existing row

    // "location", "sys0" to "sys3", "roi".
    static const QStringList& tables();
    // "sys0" to "sys3" for system column 0 to 3.
    static QString systemTable(int column);
    // The record fields every save writes into a system row: 3, 4, 7 to 39, 42 to 64, 66 and
    // 68 to 79 (field 67 apart).
    static const QList<int>& systemFields();
    // "sys" followed by the field, except field 64, which lives in "sys1".
    static QString systemColumn(int field);
    // "1roi0" to "3roi5": item 0 to 5 (from, to, from and to installation, from and to
    // operating cost) of comparison 1 to 3.
    static QString comparisonColumn(int comparison, int item);
    // "compare1" to "compare3".
    static QString compareColumn(int comparison);
    // The cost column of each ROI cost table entry (0 to 3 operating, 4 to 7 installation).
    static const std::array<QString, 8>& costColumns();
};

} // namespace corvalith
