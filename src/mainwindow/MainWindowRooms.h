#pragma once

#include "form/JobProcedures.h"
#include "form/ProposalWindows.h"
#include "form/ReferenceWindows.h"
#include "form/ReportProcedures.h"
#include "form/ReportWindows.h"
#include "form/SelectionProcedures.h"
#include "mainwindow/RoomFactories.h"

#include <memory>

namespace corvalith {

// One object of each room the main window calls, built on the window's context and entered in
// it, so every room is in place before the load.
class MainWindowRooms {
public:
    MainWindowRooms(const RoomFactories& factories, FormContext& context);

private:
    std::unique_ptr<SelectionProcedures> m_selection;
    std::unique_ptr<JobProcedures> m_jobs;
    std::unique_ptr<ReportProcedures> m_reports;
    std::unique_ptr<ReportWindows> m_reportWindows;
    std::unique_ptr<ProposalWindows> m_proposalWindows;
    std::unique_ptr<ReferenceWindows> m_referenceWindows;
};

} // namespace corvalith
