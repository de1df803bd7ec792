/*
 * Finds the equipment that meets a rebate program's thresholds and lists it in the outdoor or the
 * indoor result grid. A program is looked up by the name shown in its box, and ShowRebateValue
 * copies its values to the criteria boxes. The searches take thresholds from the record but the
 * kind from a criteria box, so showing has to come before searching. Records pass a database query
 * first and a test in the loop second. The two search workers expect to be called inside a run of
 * m_guard, which their callers provide.
 */
#include "selection/RebateSearches.h"

#include "core/Numbers.h"
#include "form/CaptionLabel.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/FurnaceCriteriaBox.h"
#include "form/MainWindowControls.h"
#include "form/MakerLists.h"
#include "form/RebateCriteriaBox.h"
#include "form/SearchResultGrid.h"
#include "form/SearchTypeOption.h"
#include "form/SeerBox.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/MessageLoopTurn.h"
#include "platform/TabControl.h"
#include "platform/TextBox.h"
#include "selection/ResultFill.h"
#include "selection/SearchGuard.h"
#include "selection/SearchLayout.h"
#include "selection/SearchQuery.h"

#include <optional>

namespace corvalith {

namespace {

// Capacity and input boxes hold a thousand times the database values: 36000 in a box is compared
// as 36.
constexpr double Thousand = 1000;
constexpr int RebateTab = 1;
const QString FurnaceKind = QStringLiteral("FN");

// Codes are compared exactly. The furnace code "FN" gives no kind here, which keeps furnace
// programs out of the outdoor boxes and the outdoor search.
std::optional<SearchKind> outdoorKindOf(const QString& code) {
    if (code == QLatin1String("AC"))
        return SearchKind::AirConditioner;
    if (code == QLatin1String("HP"))
        return SearchKind::HeatPump;
    if (code == QLatin1String("GeoO"))
        return SearchKind::GeoOpen;
    if (code == QLatin1String("GeoC"))
        return SearchKind::GeoClosed;
    return std::nullopt;
}

// An air conditioner or air-source heat pump program names split systems (a coil model) or
// package units (the empty coil); a record without a coil value is neither.
bool fitsUnitType(const Row& record, const QString& unitType) {
    static const QStringList packages = {QStringLiteral("A/C Package System"),
                                         QStringLiteral("Air Source Heat Pump Package")};
    static const QStringList splits = {QStringLiteral("A/C Split System"),
                                       QStringLiteral("Air Source Heat Pump Split")};
    if (record.isNull(QStringLiteral("IDModel")))
        return false;
    // For "A/C Split System" a record with a coil model fits and one with an empty model does not;
    // for "A/C Package System" it is the other way round.
    const bool coil = !record.text(QStringLiteral("IDModel")).isEmpty();
    if (packages.contains(unitType))
        return !coil;
    if (splits.contains(unitType))
        return coil;
    // A unit type outside both lists fits no record, so such a program ends with a count of 0.
    return false;
}

} // namespace

RebateSearches::RebateSearches(const FormContext& context, SearchGuard& guard)
    : c(context.controls), m_databases(context.databases), m_guard(guard),
      m_programs(context.databases) {}

void RebateSearches::notFound() {
    Dialogs::instance().message(QStringLiteral("Rebate Data cannot be found!"), MessageButtons::Ok,
                                MessageIcon::Critical);
}

QStringList RebateSearches::offeredKinds() const {
    // Both air-source options offer all four outdoor kinds, while each geothermal option offers
    // just its own.
    if (c.opttype(SearchTypeOption::AirConditioner)->value() ||
        c.opttype(SearchTypeOption::HeatPump)->value())
        return {"AC", "HP", "GeoO", "GeoC"};
    if (c.opttype(SearchTypeOption::GeoOpen)->value())
        return {"GeoO"};
    if (c.opttype(SearchTypeOption::GeoClosed)->value())
        return {"GeoC"};
    // With none of the four options set, PopRebates leaves the outdoor program list alone and
    // followShownTabs empties the outdoor grid if its rebate tab is on show.
    return {};
}

void RebateSearches::PopRebates() {
    if (const QStringList kinds = offeredKinds(); !kinds.isEmpty())
        MakerLists::refill(*c.cmbfuel(FuelCombo::OutdoorRebateProgram), m_programs.names(kinds));
    // The furnace list does not depend on the unit kind chosen, so it is refilled on each call.
    MakerLists::refill(*c.cmbfuel(FuelCombo::IndoorRebateProgram), m_programs.names({FurnaceKind}));
    // Comes last because it looks up the programs by the names that stand in the two boxes after
    // the refill.
    followShownTabs();
}

void RebateSearches::followShownTabs() {
    const bool outdoor = c.SSTab4->currentTab() == RebateTab;
    const bool furnace = c.SSTab5->currentTab() == RebateTab;
    if (!outdoor && !furnace)
        return;
    // Has to precede the tests below, which read the kind boxes this call fills. It stands outside
    // the guard, so the boxes are updated even when no search may start.
    ShowRebateValue();
    // One guard run covers both panels, so the furnace search can follow the outdoor one without
    // asking the guard again.
    m_guard.run([&] {
        if (outdoor) {
            const std::optional<Row> program =
                m_programs.program(c.cmbfuel(FuelCombo::OutdoorRebateProgram)->text());
            // A program alone is not enough: if the box still reads "AC" while the open-loop
            // option is set, offeredKinds() holds only "GeoO" and the grid is emptied.
            if (program &&
                offeredKinds().contains(c.txtShow(RebateCriteriaBox::OutdoorKind)->text()))
                outdoorSearch(*program);
            else
                emptyResults(*c.vsflexunit(SearchResultGrid::Outdoor), *c.Text2);
        }
        if (furnace) {
            const std::optional<Row> program =
                m_programs.program(c.cmbfuel(FuelCombo::IndoorRebateProgram)->text());
            if (program && c.txtShow(RebateCriteriaBox::FurnaceKind)->text() == FurnaceKind)
                furnaceSearch(*program);
            else
                emptyResults(*c.vsflexunit(SearchResultGrid::Indoor), *c.Text3);
        }
    });
}

void RebateSearches::emptyResults(Grid& grid, TextBox& count) {
    // The one row left is not a result, hence the count of 0.
    grid.setRows(1);
    count.setText(QStringLiteral("0"));
}

// The outdoor and furnace halves are independent. A name that finds no program leaves the boxes of
// its half unchanged.
void RebateSearches::ShowRebateValue() {
    if (const std::optional<Row> program =
            m_programs.program(c.cmbfuel(FuelCombo::OutdoorRebateProgram)->text())) {
        const QString kind = program->text(QStringLiteral("type"));
        // The outdoor boxes change only for one of the four outdoor codes.
        if (const std::optional<SearchKind> outdoor = outdoorKindOf(kind)) {
            c.txtShow(RebateCriteriaBox::Seer)->setText(program->text(QStringLiteral("SEER")));
            c.txtShow(RebateCriteriaBox::Eer)->setText(program->text(QStringLiteral("EER")));
            c.txtShow(RebateCriteriaBox::Hspf)->setText(program->text(QStringLiteral("HSPF")));
            c.txtShow(RebateCriteriaBox::UnitType)
                ->setText(program->text(QStringLiteral("UnitType")));
            c.txtShow(RebateCriteriaBox::OutdoorKind)->setText(kind);
            // For geothermal programs the HSPF column carries a COP threshold; outdoorSearch
            // compares it with COPGWHP or COPGLHP, and the caption changes to match.
            const bool geothermal =
                *outdoor == SearchKind::GeoOpen || *outdoor == SearchKind::GeoClosed;
            c.Label15(CaptionLabel::RebateHspf)
                ->setText(geothermal ? QStringLiteral("COP") : QStringLiteral("HSPF"));
        }
    }
    if (const std::optional<Row> program =
            m_programs.program(c.cmbfuel(FuelCombo::IndoorRebateProgram)->text())) {
        const QString unitType = program->text(QStringLiteral("UnitType"));
        c.Text4(FurnaceCriteriaBox::Afue)->setText(program->text(QStringLiteral("AFUE")));
        c.Text4(FurnaceCriteriaBox::UnitType)->setText(unitType);
        c.Text4(FurnaceCriteriaBox::FanShare)->setText(program->text(QStringLiteral("Perc")));
        // Both ways into the furnace search require this box to read "FN".
        if (unitType == QLatin1String("Furnace"))
            c.txtShow(RebateCriteriaBox::FurnaceKind)->setText(FurnaceKind);
    }
}

void RebateSearches::PopRebateValues() {
    m_guard.run([&] {
        const std::optional<Row> program =
            m_programs.program(c.cmbfuel(FuelCombo::OutdoorRebateProgram)->text());
        // A missing program brings up a message and leaves the grid as it is, whereas
        // followShownTabs empties the grid without a message.
        if (!program) {
            notFound();
            return;
        }
        outdoorSearch(*program);
    });
}

void RebateSearches::outdoorSearch(const Row& program) {
    // The kind of the program last shown, not of the one read.
    const std::optional<SearchKind> kind =
        outdoorKindOf(c.txtShow(RebateCriteriaBox::OutdoorKind)->text());
    // Leaves before the reset, so an unknown kind keeps the grid and count as they were.
    if (!kind)
        return;
    const SearchLayout& layout = SearchLayout::rebate(*kind);
    ResultFill::reset(*c.vsflexunit(SearchResultGrid::Outdoor), layout);
    // The count stays blank until the fill is finished.
    c.Text2->clear();

    const double seer = program.number(QStringLiteral("SEER"));
    const double eer = program.number(QStringLiteral("EER"));
    const double hspf = program.number(QStringLiteral("HSPF"));
    SearchQuery query(*kind, layout.fields());
    const double low = c.fpdseer(SeerBox::RebateCapacityFrom)->value() / Thousand;
    const double high = c.fpdseer(SeerBox::RebateCapacityTo)->value() / Thousand;
    switch (*kind) {
    case SearchKind::AirConditioner:
        query.between("CAPACITY", low, high).atLeast("SEER", seer).atLeast("EER", eer);
        break;
    case SearchKind::HeatPump:
        query.between("CAPACITY", low, high)
            .atLeast("SEER", seer)
            .atLeast("hspf", hspf)
            .atLeast("EER", eer);
        break;
    case SearchKind::GeoOpen:
        // The SEER threshold plays no part for geothermal kinds; hspf serves as the lowest COP.
        query.between("CcapGWHP", low, high).atLeast("COPGWHP", hspf).atLeast("CeerGWHP", eer);
        break;
    case SearchKind::GeoClosed:
    // outdoorKindOf never gives Furnace, so this label only completes the switch.
    case SearchKind::Furnace:
        query.between("CcapGLHP", low, high).atLeast("COPGLHP", hspf).atLeast("CeerGLHP", eer);
        break;
    }
    query.maker(c.cmbfuel(FuelCombo::OutdoorRebateMaker)->text());
    const std::vector<Row> records = query.run(m_databases);

    const bool geothermal = *kind == SearchKind::GeoOpen || *kind == SearchKind::GeoClosed;
    const QString unitType = program.text(QStringLiteral("UnitType"));
    const BusyCursor busy;
    MessageLoopTurn turn;
    ResultFill fill(*c.vsflexunit(SearchResultGrid::Outdoor), turn);
    for (const Row& record : records) {
        // Geothermal records are taken as the query returns them; the unit type test applies to
        // the air-source kinds alone.
        if (geothermal || fitsUnitType(record, unitType))
            fill.add(layout.cellsOf(record));
        else
            turn();
    }
    // Counts the rows added, which can be fewer than the records the query returned.
    c.Text2->setText(QString::number(fill.count()));
}

void RebateSearches::PopIndoorRebateValues() {
    m_guard.run([&] {
        const std::optional<Row> program =
            m_programs.program(c.cmbfuel(FuelCombo::IndoorRebateProgram)->text());
        if (!program) {
            notFound();
            return;
        }
        // Checked after the look-up, so a missing program is reported first; a kind other than
        // "FN" ends the search without a message.
        if (c.txtShow(RebateCriteriaBox::FurnaceKind)->text() != FurnaceKind)
            return;
        furnaceSearch(*program);
    });
}

void RebateSearches::furnaceSearch(const Row& program) {
    const SearchLayout& layout = SearchLayout::rebate(SearchKind::Furnace);
    ResultFill::reset(*c.vsflexunit(SearchResultGrid::Indoor), layout);
    c.Text3->clear();

    QString perc = program.text(QStringLiteral("Perc"));
    SearchQuery query(SearchKind::Furnace,
                      layout.fields() + QStringList{QStringLiteral("eae"), QStringLiteral("ef")});
    query
        .between("input", c.fpdseer(SeerBox::RebateInputFrom)->value() / Thousand,
                 c.fpdseer(SeerBox::RebateInputTo)->value() / Thousand)
        .atLeast("afue", program.number(QStringLiteral("AFUE")))
        .maker(c.cmbfuel(FuelCombo::IndoorRebateMaker)->text());
    const std::vector<Row> records = query.run(m_databases);

    const BusyCursor busy;
    MessageLoopTurn turn;
    ResultFill fill(*c.vsflexunit(SearchResultGrid::Indoor), turn);
    for (const Row& record : records) {
        // The test has to come before cellsOf, which takes FanSharePercent from the same
        // m_fanShare object for the record being added.
        if (m_fanShare.GAMAIsVar2(record.text(QStringLiteral("eae")),
                                  record.text(QStringLiteral("ef")), perc))
            fill.add(layout.cellsOf(record, m_fanShare.FanSharePercent));
        else
            turn();
    }
    c.Text3->setText(QString::number(fill.count()));
}

} // namespace corvalith
