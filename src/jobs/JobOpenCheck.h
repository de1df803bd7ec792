#pragma once

#include "jobs/Job.h"

#include <QString>

namespace corvalith {

struct MainWindowControls;

// What would stop a job's Open midway, found before the window changes: a unit code outside
// its options, an empty start temperature, a stored text its control cannot take.
class JobOpenCheck {
public:
    // The refusal naming the job, the column and its value; empty when the job can be opened.
    static QString problem(const Job& job, const MainWindowControls& controls);
};

} // namespace corvalith
