/*
 * Builds the summary's key names from prefixes and the header's tables, and tells what kind of
 * value a key holds. The prefix methods are shared by the key lists and by the kind lookup, so
 * both spell a key the same way. The three list methods fix the writing order, whereas the lookup
 * ignores order and letter case.
 */
#include "form/SummaryKeys.h"

#include "core/Error.h"

#include <QHash>

namespace corvalith {

namespace {
// The array reference takes exactly four prefixes, so a table of another length does not compile.
// A column outside 0 to 3 throws instead of reading past the table.
QString prefixOf(int column, const char* const (&prefixes)[4]) {
    if (column < 0 || column > 3)
        throw Error(ErrorNumber::SubscriptOutOfRange);
    return QString::fromLatin1(prefixes[column]);
}

using Kind = SummaryKeys::Kind;
using K = SummaryKeys;

QString numbered(const char* name, int n) {
    return QString::fromLatin1(name) + QString::number(n);
}

// Motor keys and the comparisons' system keys are not entered here, so kindOf answers Text for
// them. A table added to the header needs its loop here too, or its keys also fall back to Text.
QHash<QString, Kind> kindsByKey() {
    QHash<QString, Kind> kinds;
    // Keys are stored in lower case because kindOf lowers its argument; a key entered twice would
    // keep the later kind.
    const auto add = [&](const QString& key, Kind kind) { kinds.insert(key.toLower(), kind); };
    for (int column = 0; column < 4; ++column) {
        for (const K::EquipmentKey& key : K::Equipment)
            add(K::equipmentKey(column, key), key.kind);
        for (const K::RecordKey& key : K::HeatPump)
            add(K::heatPumpPrefix(column) + QLatin1String(key.suffix), key.kind);
        add(K::heatPumpPrefix(column) + QLatin1String(K::ContFan.name), K::ContFan.kind);
        for (const K::NamedKey& key : K::Costs)
            add(K::sizePrefix(column) + QLatin1String(key.name), key.kind);
        add(K::sizePrefix(column) + QLatin1String(K::Cutoff.name), K::Cutoff.kind);
    }
    for (const K::NamedKey& key : K::Job)
        add(QString::fromLatin1(key.name), key.kind);
    for (int n = 1; n <= 3; ++n) {
        for (const K::NamedKey& key : K::Results)
            add(numbered(key.name, n), key.kind);
        for (const K::NamedKey& key : K::SavingsCalculator)
            add(numbered(key.name, n), key.kind);
    }
    return kinds;
}
} // namespace

SummaryKeys::Kind SummaryKeys::kindOf(const QString& key) {
    // Built on the first call and kept, since the tables are constant.
    static const QHash<QString, Kind> kinds = kindsByKey();
    return kinds.value(key.toLower(), Kind::Text);
}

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

// The number stands between name and side: "comp", comparison 2, side 'b' gives "comp2b".
QString SummaryKeys::comparisonKey(const ComparisonKey& key, int comparison) {
    return QString::fromLatin1(key.name) + QString::number(comparison) + QLatin1Char(key.side);
}

// For column 1, "seer" becomes "sys1seer", but "Capacity", marked as a size, becomes "1Capacity";
// for column 0 they are "Existingseer" and "ECapacity".
QString SummaryKeys::equipmentKey(int column, const EquipmentKey& key) {
    return (key.size ? sizePrefix(column) : equipmentPrefix(column)) + QLatin1String(key.suffix);
}

// The groups add up to 60 equipment, 12 job, 4 motor, 24 heat pump, 24 cost and 4 cut-off keys,
// 128 in all. ContFan is left out because it is only read.
QStringList SummaryKeys::jobSummaryKeys() {
    QStringList keys;
    for (int column = 0; column < 4; ++column)
        for (const EquipmentKey& key : Equipment)
            keys << equipmentKey(column, key);
    for (const NamedKey& key : Job)
        keys << QString::fromLatin1(key.name);
    for (int column = 0; column < 4; ++column)
        keys << motorKey(column);
    for (int column = 0; column < 4; ++column)
        for (const RecordKey& key : HeatPump)
            keys << heatPumpPrefix(column) + QLatin1String(key.suffix);
    // The loops are nested the other way round from the groups above: one cost for all four
    // systems, then the next cost.
    for (const NamedKey& key : Costs)
        for (int column = 0; column < 4; ++column)
            keys << sizePrefix(column) + QLatin1String(key.name);
    for (int column = 0; column < 4; ++column)
        keys << sizePrefix(column) + QLatin1String(Cutoff.name);
    return keys;
}

// System keys run comparison by comparison (comp1a, opt1a, inst1a, comp1b and so on), results name
// by name (savings1, savings2, savings3, roi1).
QStringList SummaryKeys::roiKeys() {
    QStringList keys;
    for (int n = 1; n <= 3; ++n)
        for (const ComparisonKey& key : Comparison)
            keys << comparisonKey(key, n);
    for (const NamedKey& key : Results)
        for (int n = 1; n <= 3; ++n)
            keys << numbered(key.name, n);
    return keys;
}

QStringList SummaryKeys::savingsCalculatorKeys() {
    QStringList keys;
    for (const NamedKey& key : SavingsCalculator)
        for (int n = 1; n <= 3; ++n)
            keys << numbered(key.name, n);
    return keys;
}

} // namespace corvalith
