#include "form/SummaryKeys.h"

#include "core/Error.h"

namespace corvalith {

namespace {
QString prefixOf(int column, const char* const (&prefixes)[4]) {
    if (column < 0 || column > 3)
        throw Error(9, QStringLiteral("Subscript out of range"));
    return QString::fromLatin1(prefixes[column]);
}
} // namespace

QString SummaryKeys::equipmentPrefix(int column) {
    static const char* const prefixes[] = {"Existing", "sys1", "sys2", "sys3"};
    return prefixOf(column, prefixes);
}

QString SummaryKeys::readerEquipmentPrefix(int column) {
    static const char* const prefixes[] = {"Existing", "Sys1", "Sys2", "Sys3"};
    return prefixOf(column, prefixes);
}

QString SummaryKeys::heatPumpPrefix(int column) {
    return readerEquipmentPrefix(column);
}

QString SummaryKeys::sizePrefix(int column) {
    static const char* const prefixes[] = {"E", "1", "2", "3"};
    return prefixOf(column, prefixes);
}

QString SummaryKeys::motorKey(int column) {
    static const char* const prefixes[] = {"Existing", "1", "2", "3"};
    return prefixOf(column, prefixes) + QStringLiteral("Motor");
}

QString SummaryKeys::comparisonKey(const ComparisonKey& key, int comparison) {
    return QString::fromLatin1(key.name) + QString::number(comparison) + QLatin1Char(key.side);
}

QString SummaryKeys::equipmentKey(int column, const EquipmentKey& key) {
    return (key.size ? sizePrefix(column) : equipmentPrefix(column)) + QLatin1String(key.suffix);
}

QStringList SummaryKeys::jobSummaryKeys() {
    QStringList keys;
    for (int column = 0; column < 4; ++column)
        for (const EquipmentKey& key : Equipment)
            keys << equipmentKey(column, key);
    for (const char* key : Job)
        keys << QString::fromLatin1(key);
    for (int column = 0; column < 4; ++column)
        keys << motorKey(column);
    for (int column = 0; column < 4; ++column)
        for (const RecordKey& key : HeatPump)
            keys << heatPumpPrefix(column) + QLatin1String(key.suffix);
    for (const char* suffix : Costs)
        for (int column = 0; column < 4; ++column)
            keys << sizePrefix(column) + QLatin1String(suffix);
    for (int column = 0; column < 4; ++column)
        keys << sizePrefix(column) + QLatin1String(Cutoff);
    return keys;
}

QStringList SummaryKeys::roiKeys() {
    QStringList keys;
    for (int n = 1; n <= 3; ++n)
        for (const ComparisonKey& key : Comparison)
            keys << comparisonKey(key, n);
    for (const char* name : Results)
        for (int n = 1; n <= 3; ++n)
            keys << QString::fromLatin1(name) + QString::number(n);
    return keys;
}

QStringList SummaryKeys::savingsCalculatorKeys() {
    QStringList keys;
    for (const char* name : SavingsCalculator)
        for (int n = 1; n <= 3; ++n)
            keys << QString::fromLatin1(name) + QString::number(n);
    return keys;
}

} // namespace corvalith
