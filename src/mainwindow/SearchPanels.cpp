#include "mainwindow/SearchPanels.h"

#include "mainwindow/CommandActions.h"
#include "mainwindow/MainWindowControls.h"

namespace corvalith {

SearchPanels::SearchPanels(MainWindowControls& controls, CommandHooks& hooks)
    : c(controls), m_hooks(hooks) {}

void SearchPanels::call(const char* procedure) {
    if (m_hooks.selectionProcedure)
        m_hooks.selectionProcedure(QString::fromLatin1(procedure));
}

void SearchPanels::showRebateEditor() {
    if (m_hooks.showWindow)
        m_hooks.showWindow(QStringLiteral("frmrebate"));
}

void SearchPanels::outdoorSearch() {
    static const char* searches[] = {"PopSearchAC", "PopSearchHP", "PopSearchGeoOpen",
                                     "PopSearchGeoClosed"};
    for (int i = 0; i < 4; ++i) {
        if (c.opttype(i)->value()) {
            call(searches[i]);
            return;
        }
    }
}

void SearchPanels::Run(int index) {
    switch (index) {
    case 24:
        c.Frame17->setVisible(true);
        outdoorSearch();
        call("PopRebates");
        call("ShowRebateValue");
        break;
    case 25:
        c.Frame17->setVisible(false);
        break;
    case 26:
        outdoorSearch();
        break;
    case 27:
        c.Frame24->setVisible(true);
        call("PopSearchFurn");
        call("PopRebates");
        call("ShowRebateValue");
        break;
    case 28:
        c.Frame24->setVisible(false);
        break;
    case 29:
        call("PopSearchFurn");
        break;
    case 30:
        call("PopRebateValues");
        break;
    case 31:
    case 33:
        showRebateEditor();
        break;
    case 32:
        call("PopIndoorRebateValues");
        break;
    default:
        break;
    }
}

} // namespace corvalith
