#pragma once

#include "selection/OutdoorQueries.h"
#include "selection/OutdoorRow.h"
#include "selection/OutdoorUnit.h"
#include "selection/RecordSteps.h"
#include "selection/StageTableBuilder.h"

#include <optional>

namespace corvalith {

struct FormContext;

// ExistingCase11: loads the record of the outdoor unit shown (type, source, maker, model and
// coil) into the rating boxes and the shown system's stage tables. It also serves the
// calculation's reload of a system whose tables hold "NA".
class OutdoorLoader {
public:
    explicit OutdoorLoader(const FormContext& context);

    void ExistingCase11();
    // The unit's record loaded again, the coil text kept. Ratings that no record gives (typed
    // by the user) are put back and the type's builder makes the tables from them.
    void reload();

private:
    enum class Road { Pick, Reload };
    void load(Road road);
    void jobLoadSteps();
    void close(Closing closing, const OutdoorRow& row, const std::optional<Row>& record);
    void restoreTyped(const engine::RatingValues& typed);

    MainWindowControls& c;
    MainWindowState& s;
    OutdoorQueries m_queries;
    RecordSteps m_steps;
    StageTableBuilder m_builder;
};

} // namespace corvalith
