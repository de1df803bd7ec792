#pragma once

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

    // A system's prefixes: P for its equipment ("Existing", "sys1" as written, "Sys1" as the
    // readers spell it), Q for its heat pump ("Existing", "Sys1"), K for its sizes and costs
    // ("E", "1").
    static QString equipmentPrefix(int column);
    static QString readerEquipmentPrefix(int column);
    static QString heatPumpPrefix(int column);
    static QString sizePrefix(int column);
    // "ExistingMotor", "1Motor", "2Motor", "3Motor".
    static QString motorKey(int column);

    // A key that carries one record field of the system.
    struct RecordKey {
        const char* suffix;
        int field;
    };
    // An equipment key: P + suffix, or K + suffix for the two sizes.
    struct EquipmentKey {
        const char* suffix;
        int field;
        bool size;
    };
    // In writing order. EER carries the outdoor unit's EER (field 72): the field once named for
    // it is never filled, and proposals merge this key as the system's EER.
    static constexpr EquipmentKey Equipment[] = {
        {"typeac", 8, false}, {"mfgac", 10, false},   {"modelac", 9, false}, {"coil", 11, false},
        {"seer", 31, false},  {"Capacity", 64, true}, {"EER", 72, true},     {"fueltype", 7, false},
        {"mfgfn", 15, false}, {"modelfn", 14, false}, {"afue", 29, false},   {"btu1", 28, false},
        {"btu2", 26, false},  {"kw1", 30, false},     {"kw2", 57, false}};
    // The key of an equipment field of the system, as written.
    static QString equipmentKey(int column, const EquipmentKey& key);
    // Q + suffix, in writing order.
    static constexpr RecordKey HeatPump[] = {{"L17cop", 59}, {"H17cop", 61}, {"L47cop", 60},
                                             {"H47cop", 62}, {"EBP", 63},    {"TBP", 27}};
    // Q + "ContFan": read by the proposals, written by no part of this program.
    static constexpr const char* ContFan = "ContFan";
    // The job's own keys in writing order: loss, gain, the station's city and state, the two
    // design temperatures (°F), then the six prices.
    static constexpr const char* Job[] = {"loss",    "gain",   "city",    "state",
                                          "odtclg",  "odtwnt", "electsm", "electwnt",
                                          "electhp", "natgas", "lpgas",   "oil"};
    // K + suffix, one group per suffix in this order, each for E, 1, 2, 3: the yearly total,
    // the cooling and heating costs, the continuous-fan cost, the motor type and the manual
    // cut-off choice.
    static constexpr const char* Costs[] = {"syscost",  "clgcost", "htgcost",
                                            "contcost", "motType", "manual"};
    // K + "cutoff": the cut-off of the system's heat pump mode.
    static constexpr const char* Cutoff = "cutoff";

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
    static constexpr const char* Results[] = {"savings", "roi", "pay"};
    // name + n of the savings calculator, each name for comparisons 1 to 3.
    static constexpr const char* SavingsCalculator[] = {"sysinv", "life",  "inf",   "mpay", "intr",
                                                        "trm",    "tsav",  "tsavl", "troi", "aroi",
                                                        "tfcost", "amsav", "minv"};

    // Each writer's keys in its writing order: the job summary's 128, the ROI calculation's
    // 27, the savings calculator's 39.
    static QStringList jobSummaryKeys();
    static QStringList roiKeys();
    static QStringList savingsCalculatorKeys();
};

} // namespace corvalith
