/*
 * Creates the six rooms and enters each in the context's procedures as soon as it exists. This
 * object owns the rooms while the context holds plain pointers to them, so those pointers are good
 * only as long as this object lives.
 */
#include "mainwindow/MainWindowRooms.h"

#include "form/FormContext.h"
#include "jobs/MainWindowJobs.h"
#include "proposals/MainWindowProposalWindows.h"
#include "refdata/ReferenceDataWindows.h"
#include "reports/MainWindowReportWindows.h"
#include "reports/MainWindowReports.h"
#include "selection/EquipmentSelection.h"

namespace corvalith {

namespace {
// An empty factory selects the program's own class. The own callable runs only in that case, so a
// supplied factory replaces the default room without the default being constructed.
template <class Room, class Own>
std::unique_ptr<Room> build(const RoomFactories::Factory<Room>& factory, FormContext& context,
                            Own own) {
    return factory ? factory(context) : std::unique_ptr<Room>(own());
}
} // namespace

MainWindowRooms::MainWindowRooms(const RoomFactories& f, FormContext& context) {
    // A reference, so the assignments below change the context that the rooms themselves were
    // given.
    FormProcedures& p = context.procedures;
    // Entered one by one: a room may call on one built before it.
    m_selection = build(f.selection, context, [&] { return new EquipmentSelection(context); });
    p.selection = m_selection.get();
    m_reports = build(f.reports, context, [&] { return new MainWindowReports(context); });
    p.reports = m_reports.get();
    m_reportWindows =
        build(f.reportWindows, context, [&] { return new MainWindowReportWindows(context); });
    p.reportWindows = m_reportWindows.get();
    m_proposalWindows =
        build(f.proposalWindows, context, [&] { return new MainWindowProposalWindows(context); });
    p.proposalWindows = m_proposalWindows.get();
    m_referenceWindows =
        build(f.referenceWindows, context, [&] { return new ReferenceDataWindows(context); });
    p.referenceWindows = m_referenceWindows.get();
    m_jobs = build(f.jobs, context, [&] { return new MainWindowJobs(context); });
    p.jobs = m_jobs.get();
}

} // namespace corvalith
