#pragma once

#include "engine/SystemInputs.h"
#include "form/JobWideInputs.h"

namespace corvalith {

class SystemRecordTable;

// The engine's inputs of one system from its record and the job-wide inputs, read as the
// editor's boxes would read the record back, and no control.
class RecordInputs {
public:
    // Column 0 Existing, 1 to 3 System I to III; tables: that system's stage tables.
    static engine::SystemInputs of(const SystemRecordTable& records, int column,
                                   const engine::StageTables& tables, const JobWideInputs& job);
    // The system's column of the fuel rate table: its fuel's price and BTU content, and the
    // electric rate ("Use HP rate" takes the heat-pump one). A fuel outside the four keeps the
    // price and BTU content of earlier: nothing but that rate when there were none.
    static engine::FuelRates rates(const QString& fuel, bool heatPumpRate, const JobWideInputs& job,
                                   engine::FuelRates earlier = {});
};

} // namespace corvalith
