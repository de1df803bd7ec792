#pragma once

namespace corvalith {

class ComparisonTable;
struct MainWindowControls;

// The ROI chart's bars: the ticked interest rates first, then the ROI of each comparison made.
// Its visibility is left as it is.
class RoiChart {
public:
    static void draw(MainWindowControls& controls, const ComparisonTable& comparisons);
};

} // namespace corvalith
