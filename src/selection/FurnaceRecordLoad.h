#pragma once

#include <functional>

namespace corvalith {

class FailureReport;
class Row;
struct FormContext;
struct MainWindowControls;
struct MainWindowState;

// A furnace record into the indoor unit of the system editor, by its source. Fields read as
// stored fail without a value; a box given a text that is no number fails with 380.
class FurnaceRecordLoad {
public:
    // How a failing statement ends: the load there (a loader's way), or only that statement,
    // kept in the report (an event handler's way).
    enum class Statements { EndAtFailure, GoOnAfterFailure };

    FurnaceRecordLoad(const FormContext& context, FailureReport& failures);

    // A furn record of gasdata.mdb: modulating flag, AFUE, outputs in thousands of BTU/h,
    // GAMA reference and tier, then the blower motor button its auxiliary energy calls for,
    // pressed by the program (no fan-type question). It ends at a failure.
    void gama(const Row& record);
    // A furn record of furnace.mdb: AFUE, blower frame and field 66 by its fan letter, its fan
    // data, then the outputs (kW for an electric furnace).
    void mfg(const Row& record, Statements statements);
    // The same as the fuel choice has it: the modulating flag first, the outputs before the
    // fan data, and an electric furnace's second stage emptied; each statement goes on.
    void mfgForFuel(const Row& record);
    // A furn record of manualdata.mdb: AFUE and both outputs as numbers ("0" when empty).
    void manual(const Row& record, Statements statements);

private:
    void run(Statements statements, const std::function<void()>& statement);
    void mfgFrame(const Row& record);
    void mfgOutputs(const Row& record, bool emptySecondStage);

    const FormContext& m_context;
    FailureReport& m_failures;
    MainWindowControls& c;
    MainWindowState& s;
};

} // namespace corvalith
