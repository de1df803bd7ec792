/*
 * Turns the equipment captions a user picks into merge field names through one fixed table.
 * listed() gives the captions to offer, and name() looks a caption up and puts the system's prefix
 * before the table's name.
 */
#include "proposals/EquipmentFieldNames.h"

#include <algorithm>
#include <array>

namespace corvalith {

namespace {

struct Row {
    const char* caption;
    const char* name;
    // False keeps a caption out of listed() while name() still resolves it, as with "Continuos Fan
    // Cost".
    bool listed;
};

// "Capacity" and "Indoor MFG" differ from the merge's spelling in letter case only; the merge
// compares names letter case aside.
constexpr std::array<Row, 29> Rows = {{
    {"AFUE", "AFUE", true},
    {"BTU1", "BTU1", true},
    {"BTU2", "BTU2", true},
    {"Capacity", "Capacity", true},
    {"Clg Opt Cost", "clgcost", true},
    {"Cont Fan Opt Cost", "contcost", true},
    {"Continuos Fan Cost", "ContFan", false},
    {"COP17High", "COP17High", true},
    {"COP17Low", "COP17Low", true},
    {"COP47High", "COP47High", true},
    {"COP47Low", "COP47Low", true},
    {"Cutoff Point", "Cutoff", true},
    {"Economic Balance Point", "EBP", true},
    {"EER", "EER", true},
    {"Fuel Type", "FuelType", true},
    {"Htg Opt Cost", "htgcost", true},
    {"Indoor Coil Model", "Indoor Coil Model", true},
    {"Indoor Mfg", "Indoor MFG", true},
    {"Indoor Model", "Indoor Model", true},
    {"Indoor Motor Type", "motType", true},
    {"KW1", "KW1", true},
    {"KW2", "KW2", true},
    {"Manual Cutoff Point", "Manual Cutoff", true},
    {"Outdoor Mfg", "Outdoor MFG", true},
    {"Outdoor Model", "Outdoor Model", true},
    {"Outdoor Unit Type", "Outdoor Unit Type", true},
    {"SEER", "SEER", true},
    {"Thermal Balance Point", "TBP", true},
    {"Total Yearly Opt Cost", "syscost", true},
}};

// Indexed by system number, so the order is fixed: 0 is the existing system's "E".
constexpr std::array<const char*, 4> Prefixes = {"E", "1", "2", "3"};

} // namespace

QStringList EquipmentFieldNames::listed() {
    QStringList captions;
    for (const Row& row : Rows)
        if (row.listed)
            captions << QLatin1String(row.caption);
    // Compared by character code, "COP17High" would come before "Capacity", since capital O
    // precedes small a; folding case puts "Capacity" first.
    std::stable_sort(captions.begin(), captions.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return captions;
}

QString EquipmentFieldNames::name(const QString& caption, int system) {
    const auto row = std::find_if(Rows.begin(), Rows.end(), [&](const Row& candidate) {
        return caption == QLatin1String(candidate.caption);
    });
    // The index is checked before Prefixes is read. System 2 with "Cutoff Point" gives "2Cutoff";
    // system 4, or "cutoff point" in small letters, gives an empty string.
    if (row == Rows.end() || system < 0 || system >= int(Prefixes.size()))
        return {};
    return QLatin1String(Prefixes[size_t(system)]) + QLatin1String(row->name);
}

} // namespace corvalith
