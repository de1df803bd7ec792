#pragma once

#include "jobs/Job.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace corvalith {

struct FormContext;
struct MainWindowControls;
struct MainWindowState;

// "Open" of the job finder: the job of the grid's selected row into the window, its four
// systems shown in turn so their equipment is reloaded, its comparisons restored, then
// "Calculate" of the window and of the "ROI" tab. A job that cannot be shown whole is refused
// before the window changes; a failure midway is shown and named a partial load. The window
// is put back to its fresh load first, so all it shows is the opened job's.
class JobOpening {
public:
    explicit JobOpening(const FormContext& context);

    // mayReplace is asked once the job is known to open, before the window changes; false
    // keeps the shown job. True when the job was opened whole.
    bool OpenJob(const std::function<bool()>& mayReplace = {});

private:
    void open(const Job& job, const QStringList& missingTables);
    void load(const Job& job, QString& stationNote);
    void location(const JobLocation& l, QString& stationNote);
    void fillRecord(int column, const JobSystemRecord& record);
    void keepSavedFan(int column, const JobSystemRecord& saved);
    void keepSavedMotorTypes(const Job& job);
    void giveBackWindowState(const Job& job);
    void writeEditor(int column);
    void comparisons(const JobRoi& roi);

    const FormContext& m_context;
    MainWindowControls& c;
    MainWindowState& s;
};

} // namespace corvalith
