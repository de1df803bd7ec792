/*
 * Maps the captions a designer user picks to the merge field names written into a template. Both
 * public methods read one constant table: listed() takes the captions marked for offering and
 * sorts them, name() searches by caption and then picks one of the row's three names by
 * comparison. A caption without a row passes through unchanged, so typed names work too.
 */
#include "proposals/SystemDataFieldNames.h"

#include <algorithm>
#include <array>

namespace corvalith {

namespace {

struct Row {
    const char* caption;
    std::array<const char*, 3> names; // a row of one name gives it for every comparison
    bool listed;
};

// Repeats the single name, so name() can index a row by comparison without asking which sort of
// row it is.
Row one(const char* caption, const char* name) {
    return {caption, {name, name, name}, true};
}

// With listed false the caption is kept out of listed() but name() still resolves it, as for
// "Comparison Install Cost".
Row three(const char* caption, const char* first, const char* second, const char* third,
          bool listed = true) {
    return {caption, {first, second, third}, listed};
}

// "Int", "Loan" and the "IS" and "OP" names are filled by no merge; they stay offered, and show
// as names in a merged proposal.
const std::array<Row, 32>& rows() {
    // Built on first use and kept for the program's run, so the reference rows() returns stays
    // valid. The array size must follow the rows: one too many fails to compile, one too few
    // leaves a zeroed row with null names.
    static const std::array<Row, 32> table = {
        one("Heat Gain", "HeatGain"),
        one("Heat Loss", "HeatLoss"),
        one("Bin Data City", "CityBin"),
        one("Bin Data State", "StateBin"),
        one("Outdoor Design Clg", "Clg"),
        one("Outdoor Design Htg", "Htg"),
        one("Electric Summer", "ElectS"),
        one("Electric Winter", "ElectW"),
        one("Electric Heat Pump", "ElectHP"),
        one("Nat Gas", "Nat"),
        one("LP Gas", "LP"),
        one("Fuel Oil", "Fuel"),
        one("Interest Income", "Int"),
        one("Loan Interest", "Loan"),
        three("Comparison Savings", "SA1Cost", "SA2Cost", "SA3Cost"),
        three("Comparison ROI", "C1ROI", "C2ROI", "C3ROI"),
        three("Comparison Payback", "P1ROI", "P2ROI", "P3ROI"),
        three("Comparison Install Cost", "IS1Cost", "IS2Cost", "IS3Cost", false),
        three("Comparison Opt Cost", "OP1Cost", "OP2Cost", "OP3Cost", false),
        three("System Investment", "sysinv1", "sysinv2", "sysinv3"),
        three("Life Expectancy", "life1", "life2", "life3"),
        three("Utility Inflation", "inf1", "inf2", "inf3"),
        three("Monthly Payments", "mpay1", "mpay2", "mpay3"),
        three("Interest Rate", "intr1", "intr2", "intr3"),
        three("Loan Term", "trm1", "trm2", "trm3"),
        three("Est. Total Savings", "tsav1", "tsav2", "tsav3"),
        three("Est. Savings Less Inv.", "tsavl1", "tsavl2", "tsavl3"),
        three("Total Est. ROI", "troi1", "troi2", "troi3"),
        three("Annual Est. ROI", "aroi1", "aroi2", "aroi3"),
        three("Total Financed Cost", "tfcost1", "tfcost2", "tfcost3"),
        three("Avg. Mth. Savings", "amsav1", "amsav2", "amsav3"),
        three("Monthly Investment", "minv1", "minv2", "minv3"),
    };
    return table;
}

} // namespace

QStringList SystemDataFieldNames::listed() {
    QStringList captions;
    for (const Row& row : rows())
        if (row.listed)
            captions << QLatin1String(row.caption);
    // The offered order is alphabetical and not the table's: "Annual Est. ROI" comes first
    // although its row is near the end.
    std::stable_sort(captions.begin(), captions.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return captions;
}

QString SystemDataFieldNames::name(const QString& caption, int comparison) {
    const auto& table = rows();
    const auto row = std::find_if(table.begin(), table.end(), [&](const Row& candidate) {
        return caption == QLatin1String(candidate.caption);
    });
    // The search is exact, so "heat gain" finds no row and comes back as typed.
    if (row == table.end())
        return caption;
    // Values outside 0 to 2 also end at position 2, so the index stays within the three names:
    // "Loan Term" gives "trm2" for 1 and "trm3" for 2 or 7.
    const size_t position = comparison == 0 ? 0 : comparison == 1 ? 1 : 2;
    return QLatin1String(row->names[position]);
}

} // namespace corvalith
