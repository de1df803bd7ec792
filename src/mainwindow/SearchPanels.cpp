#include "mainwindow/SearchPanels.h"

#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/ReferenceWindows.h"
#include "form/SelectionProcedures.h"

namespace corvalith {

SearchPanels::SearchPanels(const FormContext& context) : m_context(context), c(context.controls) {}

void SearchPanels::outdoorSearch() {
    SelectionProcedures& selection = m_context.selection();
    if (c.opttype(0)->value())
        selection.PopSearchAC();
    else if (c.opttype(1)->value())
        selection.PopSearchHP();
    else if (c.opttype(2)->value())
        selection.PopSearchGeoOpen();
    else if (c.opttype(3)->value())
        selection.PopSearchGeoClosed();
}

void SearchPanels::Run(int index) {
    SelectionProcedures& selection = m_context.selection();
    switch (index) {
    case 24:
        c.Frame17->setVisible(true);
        outdoorSearch();
        selection.PopRebates();
        selection.ShowRebateValue();
        break;
    case 25:
        c.Frame17->setVisible(false);
        break;
    case 26:
        outdoorSearch();
        break;
    case 27:
        c.Frame24->setVisible(true);
        selection.PopSearchFurn();
        selection.PopRebates();
        selection.ShowRebateValue();
        break;
    case 28:
        c.Frame24->setVisible(false);
        break;
    case 29:
        selection.PopSearchFurn();
        break;
    case 30:
        selection.PopRebateValues();
        break;
    case 31:
    case 33:
        m_context.referenceWindows().frmrebate();
        break;
    case 32:
        selection.PopIndoorRebateValues();
        break;
    default:
        break;
    }
}

} // namespace corvalith
