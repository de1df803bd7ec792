#pragma once

#include "engine/BoxValue.h"
#include "engine/StageTables.h"

namespace corvalith {

class NumberBox;
struct MainWindowControls;

// The system editor's number boxes as the engine reads and writes them: the heat-pump rating
// boxes of both stages with their "COP" toggles and the two balance points.
class EngineBoxes {
public:
    static engine::BoxValue read(const NumberBox* box);
    // Written only when the content changes, so that no handler runs for nothing.
    static void write(NumberBox* box, const engine::BoxValue& value);

    static engine::RatingValues ratings(const MainWindowControls& controls);
    static void writeRatings(const MainWindowControls& controls,
                             const engine::RatingValues& ratings);
};

} // namespace corvalith
