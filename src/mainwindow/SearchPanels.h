#pragma once

#include "form/OptButton.h"

namespace corvalith {

struct FormContext;
struct MainWindowControls;
class SelectionProcedures;

// The outdoor (Frame17) and indoor (Frame24) equipment search panels, the vbtopt buttons from the
// outdoor "Search" to the indoor rebate editor: they show and hide the panels and run equipment
// selection's searches and rebate procedures.
class SearchPanels {
public:
    explicit SearchPanels(const FormContext& context);

    static bool handles(int index) {
        return index >= OptButton::SearchOutdoor && index <= OptButton::IndoorRebateEditor;
    }
    void Run(int index);

private:
    // The search of the first opttype option set; none set runs none.
    void outdoorSearch();

    const FormContext& m_context;
    MainWindowControls& c;
};

} // namespace corvalith
