#pragma once

#include <functional>
#include <memory>

namespace corvalith {

class JobProcedures;
class ProposalWindows;
class ReferenceWindows;
class ReportProcedures;
class ReportWindows;
class SelectionProcedures;
struct FormContext;

// How the main window builds each room's object on its context. A factory left empty builds
// the program's own; tests give recording ones.
struct RoomFactories {
    template <class Room> using Factory = std::function<std::unique_ptr<Room>(FormContext&)>;

    Factory<SelectionProcedures> selection;
    Factory<JobProcedures> jobs;
    Factory<ReportProcedures> reports;
    Factory<ReportWindows> reportWindows;
    Factory<ProposalWindows> proposalWindows;
    Factory<ReferenceWindows> referenceWindows;
};

} // namespace corvalith
