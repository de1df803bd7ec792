/*
 * Decides whether a job can be shown in the window, without changing the job or the controls.
 * problem() checks the location, the four systems and the ROI row in that order and stops at the
 * first value a control would not take. That value travels as a Cell with its table and column,
 * and refusal() turns it into one sentence for the user; an empty result means nothing was found.
 * List items and the cutoff range are read from the live controls, so their lists must be filled
 * before the check.
 */
#include "jobs/JobOpenCheck.h"

#include "core/Numbers.h"
#include "engine/SystemInputs.h"
#include "form/ComparisonCombo.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/SystemRecordLayout.h"
#include "jobs/JobSchema.h"

#include <optional>
#include <vector>

namespace corvalith {

namespace {

using L = SystemRecordLayout;

struct Cell {
    QString table;
    QString column;
    QString value;
};

// Blank text passes, because a box may be left empty.
bool isNumberText(const QString& text) {
    return text.trimmed().isEmpty() || numbers::isNumeric(text);
}

// What a currency box takes: a number, with "$" and group separators allowed.
bool isCurrencyText(const QString& text) {
    // "$1,250.50" is tested as "1250.50". A lone "$" becomes blank and so passes too.
    QString plain = text.trimmed();
    plain.remove(QLatin1Char('$'));
    plain.remove(QLatin1Char(','));
    return isNumberText(plain);
}

// A pick-only list takes one of its items, letter case aside, or "".
bool isListText(const ComboBox* list, const QString& text, const QStringList& outside = {}) {
    // The outside texts are accepted although the list does not hold them. There is no trimming
    // here: a single space is compared with the items, while the number checks take it as blank.
    if (text.isEmpty() || outside.contains(text, Qt::CaseInsensitive))
        return true;
    for (const QString& item : list->items())
        if (item.compare(text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString refusal(const QString& jobNumber, const Cell& cell) {
    // The arg() overload with several strings fills all markers in one pass, so a value that
    // itself contains "%1" is shown unchanged.
    return QStringLiteral("Job# %1 cannot be opened: column %2 of table %3 holds \"%4\", which "
                          "the window cannot show.")
        .arg(jobNumber, cell.column, cell.table, cell.value);
}

std::optional<Cell> locationProblem(const JobLocation& l) {
    const QString table = QStringLiteral("location");
    // The last member is the number of options, so valid codes run from 0 to one less: gasunit 2
    // passes and 3 is refused.
    const struct {
        const char* column;
        int code;
        int options;
    } units[] = {
        {"tempunit", l.tempunit, 2}, {"gasunit", l.gasunit, 3}, {"liquidunit", l.liquidunit, 2}};
    for (const auto& unit : units)
        if (unit.code < 0 || unit.code >= unit.options)
            return Cell{table, QString::fromLatin1(unit.column), QString::number(unit.code)};
    // The flag has to be tested, since an empty column reads as 0 in startAC and would pass for a
    // real 0 °F. The same holds for stophtg.
    if (l.startACEmpty)
        return Cell{table, QStringLiteral("startAC"), QString()};
    if (l.stophtgEmpty)
        return Cell{table, QStringLiteral("stophtg"), QString()};

    // The currency flag sends the prices through isCurrencyText and the rest through isNumberText.
    // The pointers refer into l, so nothing is copied unless a value is refused.
    const struct {
        const char* column;
        const QString* text;
        bool currency;
    } boxes[] = {{"summerkw", &l.summerkw, true}, {"winterkw", &l.winterkw, true},
                 {"hpkw", &l.hpkw, true},         {"natgas", &l.natgas, true},
                 {"lpgas", &l.lpgas, true},       {"oil", &l.oil, true},
                 {"watts", &l.watts, false},      {"therm", &l.therm, false},
                 {"lpgal", &l.lpgal, false},      {"oilgal", &l.oilgal, false},
                 {"loss", &l.loss, false},        {"gain", &l.gain, false}};
    for (const auto& b : boxes)
        if (!(b.currency ? isCurrencyText(*b.text) : isNumberText(*b.text)))
            return Cell{table, QString::fromLatin1(b.column), *b.text};
    // Uses the date box's own parser, so the check and the control agree on what a date is. A
    // blank date is allowed.
    if (!l.date.trimmed().isEmpty() && !DateBox::parse(l.date).isValid())
        return Cell{table, QStringLiteral("date"), l.date};
    return std::nullopt;
}

// Tests number boxes, then cost boxes, pick-only lists and the manual cutoff, and returns the
// first misfit. For the lists, one number is both the index into cmbfuel and the field in the
// record, so the two numberings must stay equal.
std::optional<Cell> systemProblem(int column, const JobSystemRecord& r,
                                  const MainWindowControls& c) {
    const QString table = JobSchema::systemTable(column);
    const auto cell = [&](int field) {
        return Cell{table, JobSchema::systemColumn(field), r[field]};
    };
    const auto box = [&](const BoxField& b) { return isNumberText(r[b.field]); };

    // Gathers the plain number boxes so that one loop covers them. The box reported is the first
    // in this order, not the one with the lowest field number.
    std::vector<BoxField> boxes{L::SecondStageKwBox, L::CapacityBox,       L::SecondStageBox,
                                L::HspfBox,          L::ThermalBalanceBox, L::EconomicBalanceBox};
    boxes.insert(boxes.end(), std::begin(L::FurnaceBoxes), std::end(L::FurnaceBoxes));
    boxes.insert(boxes.end(), std::begin(L::StageBoxes), std::end(L::StageBoxes));
    boxes.insert(boxes.end(), std::begin(L::CopBoxes), std::end(L::CopBoxes));
    boxes.insert(boxes.end(), std::begin(L::ReferenceBoxes), std::end(L::ReferenceBoxes));
    for (const BoxField& b : boxes)
        if (!box(b))
            return cell(b.field);
    for (const BoxField& b : L::CostBoxes)
        if (!isCurrencyText(r[b.field]))
            return cell(b.field);
    // The pick-only lists of the editor: mode, fuel and outdoor unit type.
    for (int combo : {L::ModeCombo, int(FuelCombo::IndoorFuel), int(FuelCombo::OutdoorType)})
        if (!isListText(c.cmbfuel(combo), r[combo],
                        combo == FuelCombo::OutdoorType ? QStringList{engine::names::WaterLoop}
                                                        : QStringList{}))
            return cell(combo);
    // The cutoff is stored as a list position. Blank is skipped, and -1, a combo box's index for
    // no selection, is allowed. With 5 items -1 to 4 pass, while 5 and "2.0" are refused, as toInt
    // takes whole numbers only.
    const QString& cutoff = r[L::ManualCutoffField];
    if (!cutoff.trimmed().isEmpty()) {
        bool whole = false;
        const int position = cutoff.trimmed().toInt(&whole);
        if (!whole || position < -1 || position >= c.cmbManual->count())
            return cell(L::ManualCutoffField);
    }
    return std::nullopt;
}

std::optional<Cell> roiProblem(const JobRoi& roi, const MainWindowControls& c) {
    const QString table = QStringLiteral("roi");
    if (!isNumberText(roi.incomeRate))
        return Cell{table, QStringLiteral("inc"), roi.incomeRate};
    if (!isNumberText(roi.loanRate))
        return Cell{table, QStringLiteral("int"), roi.loanRate};
    for (int n = 0; n < 3; ++n) {
        const JobComparison& comparison = roi.comparisons[n];
        const QString* names[] = {&comparison.fromSystem, &comparison.toSystem};
        // Only a pick-only combo limits the names; an editable one can show any text. side also
        // indexes names, so From and To must be 0 and 1.
        for (int side = ComparisonCombo::From; side <= ComparisonCombo::To; ++side)
            if (c.cmbcpr(side)->style() == ComboBox::Style::PickOnly &&
                !isListText(c.cmbcpr(side), *names[side]))
                return Cell{table, JobSchema::comparisonColumn(n + 1, side), *names[side]};
        // The order must match the comparison's columns, where the two names come first: item + 2
        // gives 2 for the first cost and 5 for the last.
        const QString* costs[] = {&comparison.fromInstallationCost, &comparison.toInstallationCost,
                                  &comparison.fromOperatingCost, &comparison.toOperatingCost};
        for (int item = 0; item < 4; ++item)
            if (!isCurrencyText(*costs[item]))
                return Cell{table, JobSchema::comparisonColumn(n + 1, item + 2), *costs[item]};
    }
    return std::nullopt;
}

} // namespace

QString JobOpenCheck::problem(const Job& job, const MainWindowControls& c) {
    std::optional<Cell> found = locationProblem(job.location);
    // The !found condition ends the loop at the first bad system, so a later check cannot
    // overwrite the finding. A job with several bad values is refused for the first one only.
    for (int column = 0; column < 4 && !found; ++column)
        found = systemProblem(column, job.systems[column], c);
    if (!found)
        found = roiProblem(job.roi, c);
    return found ? refusal(job.location.jobnumber, *found) : QString();
}

} // namespace corvalith
