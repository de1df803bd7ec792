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
    for (auto [combo, items] : fresh.comboItems.asKeyValueRange()) {
        ComboBox* box = c.cmbfuel(combo);
        if (box->items() == items)
            continue;
        // The list alone goes back: these combos are editable, so what one shows stays until
        // the job writes it, and emptying a list raises no event.
        box->clear();
        box->addItems(items);
    }
    // A system without a fuel keeps the rates a calculation last gave its column.
    s.fuelRateColumns = {};
    ShownResults(m_context).clear();
    m_context.reportWindows().resetSavingsCalculator();
}

} // namespace corvalith
