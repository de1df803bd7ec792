/*
 * Turns a button index into showing or hiding a search frame and into calls on the selection
 * procedures, which do the actual searching. Opening and refreshing the outdoor panel share
 * outdoorSearch, which reads the equipment type options anew each time, so a changed type takes
 * effect at the next press.
 */
#include "mainwindow/SearchPanels.h"

#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/OptButton.h"
#include "form/ReferenceWindows.h"
#include "form/SearchTypeOption.h"
#include "form/SelectionProcedures.h"

namespace corvalith {

SearchPanels::SearchPanels(const FormContext& context) : m_context(context), c(context.controls) {}

void SearchPanels::outdoorSearch() {
    SelectionProcedures& selection = m_context.selection();
    if (c.opttype(SearchTypeOption::AirConditioner)->value())
        selection.PopSearchAC();
    else if (c.opttype(SearchTypeOption::HeatPump)->value())
        selection.PopSearchHP();
    else if (c.opttype(SearchTypeOption::GeoOpen)->value())
        selection.PopSearchGeoOpen();
    else if (c.opttype(SearchTypeOption::GeoClosed)->value())
        selection.PopSearchGeoClosed();
}

void SearchPanels::Run(int index) {
    SelectionProcedures& selection = m_context.selection();
    switch (index) {
    case OptButton::SearchOutdoor:
        // The frame is shown before the search starts. Rebates are loaded on opening only;
        // RefreshOutdoor repeats the search without them.
        c.Frame17->setVisible(true);
        outdoorSearch();
        selection.PopRebates();
        selection.ShowRebateValue();
        break;
    case OptButton::CloseOutdoorSearch:
        c.Frame17->setVisible(false);
        break;
    case OptButton::RefreshOutdoor:
        outdoorSearch();
        break;
    case OptButton::SearchIndoor:
        c.Frame24->setVisible(true);
        selection.PopSearchFurn();
        selection.PopRebates();
        selection.ShowRebateValue();
        break;
    case OptButton::CloseIndoorSearch:
        c.Frame24->setVisible(false);
        break;
    case OptButton::RefreshIndoor:
        selection.PopSearchFurn();
        break;
    case OptButton::RefreshOutdoorRebates:
        selection.PopRebateValues();
        break;
    case OptButton::OutdoorRebateEditor:
    // Both editor buttons open the same window, and nothing tells it which panel asked.
    case OptButton::IndoorRebateEditor:
        m_context.referenceWindows().frmrebate();
        break;
    case OptButton::RefreshIndoorRebates:
        selection.PopIndoorRebateValues();
        break;
    // An index without a case, such as one that handles() rejects, changes nothing.
    default:
        break;
    }
}

} // namespace corvalith
