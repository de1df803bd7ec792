#pragma once

#include "form/SystemRecordField.h"
#include <QString>
#include <QStringList>

namespace corvalith {

// The key names of the job summary, section "Summary" of the settings file: what the
// comparisons write and the proposals read. Keys match without regard to case, so the writer's
// "sys1typeac" and a reader's "Sys1typeac" are one key. Systems are record columns 0 Existing
// to 3 System III; comparisons are 1 to 3.
class SummaryKeys {
public:
    static QString section() { return QStringLiteral("Summary"); }

    // What a key's value is, for writing it as the main window shows it; the settings file
    // keeps the decimal text. Motor: "v" or "m".
    enum class Kind { Text, Amount, Price, Percent, Years, Whole, Motor };
    // The kind of any key, letter case aside; a key of no table is Text.
    static Kind kindOf(const QString& key);

    // A system's prefixes: P for its equipment ("Existing", "sys1" as written, "Sys1" as the
    // readers spell it), Q for its heat pump ("Existing", "Sys1"), K for its sizes and costs
    // ("E", "1").
    static QString equipmentPrefix(int column);
    static QString readerEquipmentPrefix(int column);
    static QString heatPumpPrefix(int column);
    static QString sizePrefix(int column);
    // "ExistingMotor", "1Motor", "2Motor", "3Motor".
    static QString motorKey(int column);

    // A key of its own name, or a prefix and this name.
    struct NamedKey {
        const char* name;
        Kind kind;
    };
    // A key that carries one record field of the system. A rating is the record's text.
    struct RecordKey {
        const char* suffix;
        int field;
        Kind kind;
    };
    // An equipment key: P + suffix, or K + suffix for the two sizes.
    struct EquipmentKey {
        const char* suffix;
        int field;
        bool size;
        Kind kind;
    };
    // In writing order. EER carries the outdoor unit's EER (field 72): the field once named for
    // it is never filled, and proposals merge this key as the system's EER.
    static constexpr EquipmentKey Equipment[] = {
        {"typeac", SystemRecordField::typeac, false, Kind::Text},
        {"mfgac", SystemRecordField::mfgac, false, Kind::Text},
        {"modelac", SystemRecordField::modelac, false, Kind::Text},
        {"coil", SystemRecordField::coil, false, Kind::Text},
        {"seer", SystemRecordField::seer, false, Kind::Text},
        {"Capacity", SystemRecordField::Capacity, true, Kind::Whole},
        {"EER", SystemRecordField::eer, true, Kind::Text},
        {"fueltype", SystemRecordField::fueltype, false, Kind::Text},
        {"mfgfn", SystemRecordField::mfgfn, false, Kind::Text},
        {"modelfn", SystemRecordField::modelfn, false, Kind::Text},
        {"afue", SystemRecordField::afue, false, Kind::Text},
        {"btu1", SystemRecordField::btu1, false, Kind::Whole},
        {"btu2", SystemRecordField::btu2, false, Kind::Whole},
        {"kw1", SystemRecordField::kw1, false, Kind::Text},
        {"kw2", SystemRecordField::kw2, false, Kind::Text}};
    // The key of an equipment field of the system, as written.
    static QString equipmentKey(int column, const EquipmentKey& key);
    // Q + suffix, in writing order.
    static constexpr RecordKey HeatPump[] = {{"L17cop", SystemRecordField::L17cop, Kind::Text},
                                             {"H17cop", SystemRecordField::H17cop, Kind::Text},
                                             {"L47cop", SystemRecordField::L47cop, Kind::Text},
                                             {"H47cop", SystemRecordField::H47cop, Kind::Text},
                                             {"EBP", SystemRecordField::EBP, Kind::Text},
                                             {"TBP", SystemRecordField::TBP, Kind::Text}};
    // Q + "ContFan": read by the proposals, written by no part of this program.
    static constexpr NamedKey ContFan = {"ContFan", Kind::Text};
    // The job's own keys in writing order: loss, gain, the station's city and state, the two
    // design temperatures (°F), then the six prices.
    static constexpr NamedKey Job[] = {
        {"loss", Kind::Whole},    {"gain", Kind::Whole},     {"city", Kind::Text},
        {"state", Kind::Text},    {"odtclg", Kind::Whole},   {"odtwnt", Kind::Whole},
        {"electsm", Kind::Price}, {"electwnt", Kind::Price}, {"electhp", Kind::Price},
        {"natgas", Kind::Price},  {"lpgas", Kind::Price},    {"oil", Kind::Price}};
    // K + suffix, one group per suffix in this order, each for E, 1, 2, 3: the yearly total,
    // the cooling and heating costs, the continuous-fan cost, the motor type and the manual
    // cut-off choice.
    static constexpr NamedKey Costs[] = {{"syscost", Kind::Amount}, {"clgcost", Kind::Amount},
                                         {"htgcost", Kind::Amount}, {"contcost", Kind::Amount},
                                         {"motType", Kind::Motor},  {"manual", Kind::Text}};
    // K + "cutoff": the cut-off of the system's heat pump mode, a temperature or a list place.
    static constexpr NamedKey Cutoff = {"cutoff", Kind::Text};

    // A comparison's system keys, name + n + side: row 6, 10, 8 of the from-system ("a"),
    // then row 7, 11, 9 of the to-system ("b").
    struct ComparisonKey {
        const char* name;
        char side;
        int row;
    };
    static constexpr ComparisonKey Comparison[] = {{"comp", 'a', 6}, {"opt", 'a', 10},
                                                   {"inst", 'a', 8}, {"comp", 'b', 7},
                                                   {"opt", 'b', 11}, {"inst", 'b', 9}};
    static QString comparisonKey(const ComparisonKey& key, int comparison);
    // name + n, each name for comparisons 1 to 3: savings, ROI, payback.
    static constexpr NamedKey Results[] = {
        {"savings", Kind::Amount}, {"roi", Kind::Percent}, {"pay", Kind::Years}};
    // name + n of the savings calculator, each name for comparisons 1 to 3.
    static constexpr NamedKey SavingsCalculator[] = {
        {"sysinv", Kind::Amount}, {"life", Kind::Years},    {"inf", Kind::Percent},
        {"mpay", Kind::Amount},   {"intr", Kind::Percent},  {"trm", Kind::Whole},
        {"tsav", Kind::Amount},   {"tsavl", Kind::Amount},  {"troi", Kind::Percent},
        {"aroi", Kind::Percent},  {"tfcost", Kind::Amount}, {"amsav", Kind::Amount},
        {"minv", Kind::Amount}};

    // Each writer's keys in its writing order: the job summary's 128, the ROI calculation's
    // 27, the savings calculator's 39.
    static QStringList jobSummaryKeys();
    static QStringList roiKeys();
    static QStringList savingsCalculatorKeys();
};

} // namespace corvalith
