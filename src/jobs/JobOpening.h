#pragma once

#include "jobs/Job.h"

#include <QString>
#include <QStringList>

namespace corvalith {

struct FormContext;
struct MainWindowControls;
struct MainWindowState;

// "Open" of the job finder: the job of the grid's selected row into the window, its four
// systems shown in turn so their equipment is reloaded, its comparisons restored, then
// "Calculate" of the window and of the "ROI" tab. A job that cannot be shown whole is refused
// before the window changes; a failure midway is shown and named a partial load.
class JobOpening {
public:
    explicit JobOpening(const FormContext& context);

    void OpenJob();

private:
    void open(const Job& job, const QStringList& missingTables);
    void load(const Job& job, QString& stationNote);
    void location(const JobLocation& l, QString& stationNote);
    void fillRecord(int column, const JobSystemRecord& record);
    void writeEditor(int column);
    void comparisons(const JobRoi& roi);

    const FormContext& m_context;
    MainWindowControls& c;
    MainWindowState& s;
};

} // namespace corvalith
