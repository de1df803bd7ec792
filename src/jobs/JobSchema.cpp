#include "jobs/JobSchema.h"
#include "form/SystemRecordField.h"

namespace corvalith {

using F = SystemRecordField;

const QStringList& JobSchema::tables() {
    static const QStringList names{QStringLiteral("location"), QStringLiteral("sys0"),
                                   QStringLiteral("sys1"),     QStringLiteral("sys2"),
                                   QStringLiteral("sys3"),     QStringLiteral("roi")};
    return names;
}

QString JobSchema::systemTable(int column) {
    return QStringLiteral("sys%1").arg(column);
}

const QList<int>& JobSchema::systemFields() {
    static const QList<int> fields = [] {
        QList<int> list{F::ariFanWatts, F::hpMode};
        for (int field = F::fueltype; field <= F::highKw47; ++field)
            list.append(field);
        for (int field = F::srcAriMfg; field <= F::Capacity; ++field)
            list.append(field);
        list.append(F::motType);
        for (int field = F::manual; field <= F::modulating; ++field)
            list.append(field);
        return list;
    }();
    return fields;
}

QString JobSchema::systemColumn(int field) {
    // Field 1 never had a value, so the cooling capacity took over its column.
    return field == F::Capacity ? QStringLiteral("sys1") : QStringLiteral("sys%1").arg(field);
}

QString JobSchema::comparisonColumn(int comparison, int item) {
    return QStringLiteral("%1roi%2").arg(comparison).arg(item);
}

QString JobSchema::compareColumn(int comparison) {
    return QStringLiteral("compare%1").arg(comparison);
}

const std::array<QString, 8>& JobSchema::costColumns() {
    // The columns grew one system at a time: System III got the two left over.
    static const std::array<QString, 8> columns{QStringLiteral("1roi10"), QStringLiteral("2roi10"),
                                                QStringLiteral("3roi10"), QStringLiteral("3roi12"),
                                                QStringLiteral("1roi9"),  QStringLiteral("2roi9"),
                                                QStringLiteral("3roi9"),  QStringLiteral("3roi11")};
    return columns;
}

} // namespace corvalith
