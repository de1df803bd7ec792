/*
 * Runs the efficiency searches of the outdoor and furnace panels. Each public method builds a
 * query from the panel's range boxes and maker combo, then passes it to run with the grid and
 * count box to fill. The four outdoor searches share one grid and one count box, so each replaces
 * the results of the one before. The query's kind also chooses the layout, which supplies both the
 * fields to read and the cells to show.
 */
#include "selection/EfficiencySearches.h"

#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/SearchResultGrid.h"
#include "form/SeerBox.h"
#include "platform/BusyCursor.h"
#include "platform/MessageLoopTurn.h"
#include "selection/ResultFill.h"
#include "selection/SearchGuard.h"
#include "selection/SearchLayout.h"
#include "selection/SearchQuery.h"

namespace corvalith {

namespace {
// The tables hold capacities and inputs in thousands of BTU/h.
constexpr double Thousand = 1000;
} // namespace

EfficiencySearches::EfficiencySearches(const FormContext& context, SearchGuard& guard)
    : c(context.controls), m_databases(context.databases), m_guard(guard) {}

// The column names differ by kind, while the boxes that give the ranges are the same. The
// geothermal searches pass their COP column as hspf, so for them the HSPF boxes hold the COP
// range. A null seer or hspf leaves that criterion out; capacity and eer must be given.
SearchQuery EfficiencySearches::outdoorQuery(SearchKind kind, const char* capacity,
                                             const char* seer, const char* hspf, const char* eer) {
    SearchQuery query(kind, SearchLayout::efficiency(kind).fields());
    // The boxes hold BTU/h: 36000 there is compared as 36.
    query.between(capacity, c.fpdseer(SeerBox::SearchCapacityFrom)->value() / Thousand,
                  c.fpdseer(SeerBox::SearchCapacityTo)->value() / Thousand);
    if (hspf)
        query.between(hspf, c.fpdseer(SeerBox::SearchHspfFrom)->value(),
                      c.fpdseer(SeerBox::SearchHspfTo)->value());
    if (seer)
        query.between(seer, c.fpdseer(SeerBox::SearchSeerFrom)->value(),
                      c.fpdseer(SeerBox::SearchSeerTo)->value());
    query.between(eer, c.fpdseer(SeerBox::SearchEerFrom)->value(),
                  c.fpdseer(SeerBox::SearchEerTo)->value());
    query.maker(c.cmbfuel(FuelCombo::OutdoorSearchMaker)->text());
    return query;
}

// The criteria were read before this call, so edits made to the panel while the search runs do not
// alter it.
void EfficiencySearches::run(const SearchQuery& query, Grid& grid, TextBox& count) {
    // The guard encloses the clearing of the grid too, so a search that is turned away leaves the
    // shown results alone.
    m_guard.run([&] {
        const SearchLayout& layout = SearchLayout::efficiency(query.kind());
        ResultFill::reset(grid, layout);
        const BusyCursor busy;
        MessageLoopTurn turn;
        // Placed between the reset and the query, so that the emptied grid can be drawn before the
        // query holds up the window. Events may be handled in this turn, which is why the guard
        // must already be held.
        turn.now();
        const std::vector<Row> records = query.run(m_databases);
        // The full count stands in its box before the first row is added.
        count.setText(QString::number(records.size()));
        // Takes the same turn object as above, so the message loop can be served during a long
        // fill as well.
        ResultFill fill(grid, turn);
        for (const Row& record : records)
            fill.add(layout.cellsOf(record));
    });
}

void EfficiencySearches::PopSearchAC() {
    run(outdoorQuery(SearchKind::AirConditioner, "CAPACITY", "SEER", nullptr, "EER"),
        *c.vsflexunit(SearchResultGrid::Outdoor), *c.Text2);
}

void EfficiencySearches::PopSearchHP() {
    run(outdoorQuery(SearchKind::HeatPump, "CAPACITY", "SEER", "hspf", "EER"),
        *c.vsflexunit(SearchResultGrid::Outdoor), *c.Text2);
}

// The geothermal searches select on the heating capacity and show the cooling capacity.
void EfficiencySearches::PopSearchGeoOpen() {
    run(outdoorQuery(SearchKind::GeoOpen, "HcapGWHP", nullptr, "COPGWHP", "CeerGWHP"),
        *c.vsflexunit(SearchResultGrid::Outdoor), *c.Text2);
}

void EfficiencySearches::PopSearchGeoClosed() {
    run(outdoorQuery(SearchKind::GeoClosed, "HcapGLHP", nullptr, "COPGLHP", "CeerGLHP"),
        *c.vsflexunit(SearchResultGrid::Outdoor), *c.Text2);
}

void EfficiencySearches::PopSearchFurn() {
    SearchQuery query(SearchKind::Furnace, SearchLayout::efficiency(SearchKind::Furnace).fields());
    // The input range is scaled like the capacities, 80000 to 80, while AFUE is compared as
    // entered.
    query.between("input", c.fpdseer(SeerBox::SearchInputFrom)->value() / Thousand,
                  c.fpdseer(SeerBox::SearchInputTo)->value() / Thousand);
    query.between("afue", c.fpdseer(SeerBox::SearchAfueFrom)->value(),
                  c.fpdseer(SeerBox::SearchAfueTo)->value());
    query.maker(c.cmbfuel(FuelCombo::IndoorSearchMaker)->text());
    run(query, *c.vsflexunit(SearchResultGrid::Indoor), *c.Text3);
}

} // namespace corvalith
