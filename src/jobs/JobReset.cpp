#include "jobs/JobReset.h"

#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/ReportProcedures.h"
#include "form/ReportWindows.h"
#include "form/ShownResults.h"

namespace corvalith {

void JobReset::run() {
    MainWindowState& s = m_context.state;
    MainWindowControls& c = m_context.controls;
    const FreshLoadState& fresh = s.freshLoad;
    s.records = fresh.records;
    s.pickLists = fresh.pickLists;
    s.comparisons = fresh.comparisons;
    s.roiCosts = fresh.roiCosts;
    s.currentComparison = fresh.currentComparison;
    // Emptying a list raises no event and keeps an editable combo's text.
    for (auto [combo, items] : fresh.comboItems.asKeyValueRange()) {
        c.cmbfuel(combo)->clear();
        c.cmbfuel(combo)->addItems(items);
    }
    // A system without a fuel keeps the rates a calculation last gave its column.
    s.fuelRateColumns = {};
    ShownResults(m_context).clear();
    m_context.reportWindows().resetSavingsCalculator();
}

} // namespace corvalith
