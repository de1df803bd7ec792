#include "selection/EfficiencySearches.h"

#include "form/FormContext.h"
#include "form/MainWindowControls.h"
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

SearchQuery EfficiencySearches::outdoorQuery(SearchKind kind, const char* capacity,
                                             const char* seer, const char* hspf, const char* eer) {
    SearchQuery query(kind, SearchLayout::efficiency(kind).fields());
    query.between(capacity, c.fpdseer(19)->value() / Thousand, c.fpdseer(20)->value() / Thousand);
    if (hspf)
        query.between(hspf, c.fpdseer(17)->value(), c.fpdseer(18)->value());
    if (seer)
        query.between(seer, c.fpdseer(7)->value(), c.fpdseer(16)->value());
    query.between(eer, c.fpdseer(29)->value(), c.fpdseer(33)->value());
    query.maker(c.cmbfuel(5)->text());
    return query;
}

void EfficiencySearches::run(const SearchQuery& query, Grid& grid, TextBox& count) {
    m_guard.run([&] {
        const SearchLayout& layout = SearchLayout::efficiency(query.kind());
        ResultFill::reset(grid, layout);
        const BusyCursor busy;
        MessageLoopTurn turn;
        turn.now();
        const std::vector<Row> records = query.run(m_databases);
        count.setText(QString::number(records.size()));
        ResultFill fill(grid, turn);
        for (const Row& record : records)
            fill.add(layout.cellsOf(record));
    });
}

void EfficiencySearches::PopSearchAC() {
    run(outdoorQuery(SearchKind::AirConditioner, "CAPACITY", "SEER", nullptr, "EER"),
        *c.vsflexunit(0), *c.Text2);
}

void EfficiencySearches::PopSearchHP() {
    run(outdoorQuery(SearchKind::HeatPump, "CAPACITY", "SEER", "hspf", "EER"), *c.vsflexunit(0),
        *c.Text2);
}

// The geothermal searches select on the heating capacity and show the cooling capacity.
void EfficiencySearches::PopSearchGeoOpen() {
    run(outdoorQuery(SearchKind::GeoOpen, "HcapGWHP", nullptr, "COPGWHP", "CeerGWHP"),
        *c.vsflexunit(0), *c.Text2);
}

void EfficiencySearches::PopSearchGeoClosed() {
    run(outdoorQuery(SearchKind::GeoClosed, "HcapGLHP", nullptr, "COPGLHP", "CeerGLHP"),
        *c.vsflexunit(0), *c.Text2);
}

void EfficiencySearches::PopSearchFurn() {
    SearchQuery query(SearchKind::Furnace, SearchLayout::efficiency(SearchKind::Furnace).fields());
    query.between("input", c.fpdseer(30)->value() / Thousand, c.fpdseer(32)->value() / Thousand);
    query.between("afue", c.fpdseer(24)->value(), c.fpdseer(27)->value());
    query.maker(c.cmbfuel(6)->text());
    run(query, *c.vsflexunit(1), *c.Text3);
}

} // namespace corvalith
